/*
 * Adds up the seconds it is given and runs callbacks as they fall due. The list holds its timers
 * weakly and the owning pointer goes into the returned Connection, so advance drops entries that
 * have expired or gone inactive.
 */
#include "base/Timers.h"

#include <algorithm>

namespace tilvane {
namespace {

// Thirty steps of a thirtieth of a second must reach a timer of one second.
constexpr double ROUNDING = 1e-9;

}  // namespace

struct Timers::Timer : Connection::Slot {
    double due = 0;
    double interval = 0;
    bool repeats = false;
    std::function<void()> callback;
};

Connection Timers::after(double seconds, std::function<void()> callback) {
    return add(seconds, false, std::move(callback));
}

Connection Timers::every(double seconds, std::function<void()> callback) {
    return add(seconds, true, std::move(callback));
}

Connection Timers::add(double seconds, bool repeats, std::function<void()> callback) {
    auto timer = std::make_shared<Timer>(Timer{{}, mNow + seconds, seconds, repeats, std::move(callback)});
    mTimers.push_back(timer);
    return Connection(std::move(timer));
}

void Timers::advance(double seconds) {
    mNow += seconds;

    std::vector<std::shared_ptr<Timer>> due;
    std::erase_if(mTimers, [&](const auto& watched) {
        const auto timer = watched.lock();
        if (!timer || !timer->active) return true;
        if (timer->due <= mNow + ROUNDING) due.push_back(timer);
        return false;
    });
    std::ranges::stable_sort(due, {}, &Timer::due);

    for (const auto& timer : due) {
        // A callback that ran earlier in this pass may have ended this timer. The pointers in the
        // list keep it alive until then.
        if (!timer->active) continue;
        timer->active = timer->repeats;
        timer->due += timer->interval;
        // With an interval of 1 and due at 1, a jump to 3.5 first gives 2, already past, so the
        // next tick is at 4.5.
        if (timer->due <= mNow) timer->due = mNow + timer->interval;
        timer->callback();
    }
    advanced.emit(seconds);
}

}  // namespace tilvane
