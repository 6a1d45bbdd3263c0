#pragma once

#include "base/Clock.h"

namespace tilvane {

// The time that animations and the display's delayed calls run on: it follows the Clock while it is started and stands
// still while the app is inactive. The application owns it.
class FrameClock : public Timers, public Service<FrameClock> {
public:
    FrameClock() { start(); }

    void start() {
        if (!mFollowing.isActive())
            mFollowing = Clock::i().advanced.connect([this](double seconds) { advance(seconds); });
    }
    void stop() { mFollowing.cancel(); }

private:
    Connection mFollowing;
};

}  // namespace tilvane
