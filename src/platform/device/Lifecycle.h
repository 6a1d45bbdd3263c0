#pragma once

#include <span>
#include <string>

#include "base/Service.h"
#include "base/Signal.h"

namespace tilvane {

// Whether the app is in the foreground, which it is at the start, and the arguments it is invoked with. The host sets
// it; the application owns it.
class Lifecycle : public Service<Lifecycle> {
public:
    bool isActive() const { return mActive; }

    void setActive(bool active) {
        if (std::exchange(mActive, active) != active) (active ? activated : deactivated).emit();
    }

    Signal<> activated;
    Signal<> deactivated;
    Signal<std::span<const std::string>> invoked;

private:
    bool mActive = true;
};

}  // namespace tilvane
