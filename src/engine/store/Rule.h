#pragma once

#include <string>

#include "base/Service.h"
#include "engine/store/IntegerStore.h"

namespace tilvane {

// A card game's rule switches, in the store "Rule". Mahjong reads none of them: only the engine's rule commands
// reach the store, and its file appears with the first of those. A shared service.
class Rule : public IntegerStore, public Service<Rule> {
public:
    Rule();

private:
    std::string unknownKeyText() const override;
};

}  // namespace tilvane
