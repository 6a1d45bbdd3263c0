/*
 * Lets one timeline be used again and again, with a hold that startT respects and a watch for
 * callbacks that destroy the timeline while it is forced to its end.
 */
#include "shell/animation/TimeLineCustom.h"

#include <cmath>

namespace tilvane {

TimeLineCustom::TimeLineCustom(std::string name, Options options) : Timeline(options), mName(std::move(name)) {
    setAutoRemoveChildren(true);
}

void TimeLineCustom::startT() {
    if (!mPauseT) playFromStart();
}

void TimeLineCustom::pauseT() {
    mPauseT = true;
    pause();
}

void TimeLineCustom::resumeT() {
    mPauseT = false;
    play();
}

void TimeLineCustom::reInit() {
    const bool isUntouched = totalTime() == 0 && totalDuration() != 0;
    if (isUntouched) return;
    const std::weak_ptr alive = mAlive;
    completeForce();
    if (alive.expired()) return;
    clear();
    onStart = nullptr;
    onComplete = nullptr;
}

void TimeLineCustom::completeForce(bool all) {
    const std::weak_ptr alive = mAlive;
    finishRepetition();
    // An endless timeline has no last repetition, so only the current one is finished.
    if (all && !alive.expired() && std::isfinite(totalDuration())) advanceTo(totalDuration());
}

}  // namespace tilvane
