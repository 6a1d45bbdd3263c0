/*
 * Each advance reads the target's present state, places the named values between start and end,
 * and writes the others back unchanged. The start values are taken at the first advance that finds
 * the target alive, not at construction.
 */
#include "platform/tween/Tween.h"

#include <cassert>
#include <cmath>

namespace tilvane {

Tween::Tween(DisplayObject& target, double seconds, const TweenValues& to, Ease ease)
    : mTarget(target.weak_from_this()), mDuration(seconds), mTo(to), mEase(ease) {
    assert(!mTarget.expired() && "no shared pointer owns the target yet");
}

void Tween::advanceTo(double totalTime) {
    // Set even when the target is gone, so that a timeline holding this tween can still end.
    mFinished = reaches(totalTime, mDuration);
    const auto target = mTarget.lock();
    if (!target) return;

    const TweenValues now{target->x(),      target->y(),        target->scaleX(),
                          target->scaleY(), target->rotation(), target->alpha()};
    const TweenValues& from = mFrom ? *mFrom : mFrom.emplace(now);
    // A finished tween skips the division, which also covers a duration of 0.
    const double share = mFinished ? 1 : applyEase(mEase, totalTime / mDuration);
    const auto value = [&](std::optional<double> TweenValues::*field) {
        return mTo.*field ? std::lerp(*(from.*field), *(mTo.*field), share) : *(now.*field);
    };
    target->setPosition({value(&TweenValues::x), value(&TweenValues::y)});
    target->setScale(value(&TweenValues::scaleX), value(&TweenValues::scaleY));
    target->setRotation(value(&TweenValues::rotation));
    target->setAlpha(value(&TweenValues::alpha));
}

}  // namespace tilvane
