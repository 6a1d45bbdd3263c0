#pragma once

#include <string>

#include "base/Service.h"

namespace tilvane {

// The system's clipboard, for copying only: pasted text arrives as the Display's text input.
// The host owns it.
class Clipboard : public Service<Clipboard> {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const std::string& text) = 0;
};

}  // namespace tilvane
