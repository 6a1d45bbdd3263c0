#pragma once

#include <span>
#include <string>

#include "base/Service.h"
#include "base/Signal.h"

namespace tilvane {

// Whether the app is in the foreground, which it is at the start, whether it is ending, and the arguments it is invoked
// with. The host sets it; the application owns it.
class Lifecycle : public Service<Lifecycle> {
public:
    bool isActive() const { return mActive; }
    // From the start of close() on: what is kept then is kept by the close, and no later save comes.
    bool isClosing() const { return mIsClosing; }

    void setActive(bool active) {
        if (std::exchange(mActive, active) != active) (active ? activated : deactivated).emit();
    }

    // The user has asked the app to end, and it will once the listeners return: what must outlive it is kept at
    // `closing`, and `closed` follows for whoever tells how that went. It goes to the background first. A phone may end
    // an app in the background without this, so what matters there is kept when it is deactivated.
    void close() {
        mIsClosing = true;
        setActive(false);
        closing.emit();
        closed.emit();
    }

    Signal<> activated;
    Signal<> deactivated;
    Signal<> closing;
    Signal<> closed;
    Signal<std::span<const std::string>> invoked;

private:
    bool mActive = true;
    bool mIsClosing = false;
};

}  // namespace tilvane
