#pragma once

#include <string>

#include "base/Service.h"

namespace tilvane {

// Three sets of ten display names, of which the setting "nameType" chooses one; index 0 is the human.
// A shared service. The match names its seats itself and does not ask here.
class PlayerNames : public Service<PlayerNames> {
public:
    static constexpr int TYPE_SENGOKU = 0;
    static constexpr int TYPE_NORMAL = 1;
    static constexpr int TYPE_CPU = 2;

    // Reads the setting; a value that names no set counts as the normal one.
    void updateNamesType();
    // Empty outside 0 to 9.
    std::string getName(int index) const;

private:
    int mType = TYPE_SENGOKU;
};

}  // namespace tilvane
