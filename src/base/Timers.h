#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Signal.h"

namespace tilvane {

// A stretch of time, in seconds, that moves only when its owner advances it, and the timers that wait on it.
class Timers {
public:
    double now() const { return mNow; }

    Connection after(double seconds, std::function<void()> callback);

    // A timer that falls behind skips the ticks it missed.
    Connection every(double seconds, std::function<void()> callback);

    // Runs the timers that fall due, earliest first, then raises `advanced`. A timer set meanwhile waits for the next
    // advance, however short it is.
    void advance(double seconds);

    Signal<double> advanced;

private:
    struct Timer;

    Connection add(double seconds, bool repeats, std::function<void()> callback);

    double mNow = 0;
    std::vector<std::weak_ptr<Timer>> mTimers;
};

}  // namespace tilvane
