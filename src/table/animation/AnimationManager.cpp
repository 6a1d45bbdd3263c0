/*
 * Gives five animations one shared timeline and one way back. Each execute call goes through
 * begin, which takes the running mark and keeps the next step. The animation calls end when it is
 * done, and end frees the mark and queues the step on a second timeline. Pausing, speed and forced
 * completion therefore have to reach both timelines.
 */
#include "table/animation/AnimationManager.h"

#include <utility>

#include "base/DebugOutput.h"

namespace tilvane {

AnimationManager::AnimationManager(const AnimationTable& table)
    : mAnimationTimeline(table.timeline),
      mKyokuStartAnimation(table, [this] { end(); }),
      mActionAnimation(table, [this] { end(); }),
      mReactionAnimation(table, [this] { end(); }),
      mKyokuEndAnimation(table, [this] { end(); }),
      mGameEndAnimation(table, [this] { end(); }) {}

void AnimationManager::executeKyokuStart(Step next) {
    if (begin(std::move(next))) mKyokuStartAnimation.execute();
}

void AnimationManager::executeAction(std::span<const ActionData> moves, Step next) {
    if (begin(std::move(next))) mActionAnimation.execute(moves);
}

void AnimationManager::executeReaction(const ActionData& call, Step next) {
    if (begin(std::move(next))) mReactionAnimation.execute(call);
}

void AnimationManager::executeKyokuEnd(const KyokuEndData& result, Step next) {
    if (begin(std::move(next))) mKyokuEndAnimation.execute(result);
}

void AnimationManager::executeGameEnd(const GameEndData& result, Step next) {
    if (begin(std::move(next))) mGameEndAnimation.execute(result);
}

bool AnimationManager::begin(Step next) {
    // The mark is held until end or reset, so a result popup that waits for the player blocks
    // further requests too.
    if (mIsRunning) {
        debugLine("AnimationManager", "execute", "重複実行");
        return false;
    }
    mIsRunning = true;
    mCallback = std::move(next);
    return true;
}

// The step gets a timeline of its own, so that it never runs from inside the animation that it follows.
void AnimationManager::end() {
    // Freed before the step runs, so that the step can start the next animation.
    mIsRunning = false;
    if (!mCallback) return;
    mEndTimeline.reInit();
    mEndTimeline.wait(0.001).call(std::exchange(mCallback, nullptr));
    mEndTimeline.startT();
}

void AnimationManager::reset() {
    mIsRunning = false;
    mCallback = nullptr;
    // Clearing both timelines also drops a step that end has queued but that has not run yet.
    mAnimationTimeline.clear();
    mEndTimeline.clear();
    for (AnimationBase* animation : std::initializer_list<AnimationBase*>{
             &mKyokuStartAnimation, &mActionAnimation, &mReactionAnimation, &mKyokuEndAnimation, &mGameEndAnimation}) {
        animation->reset();
    }
}

void AnimationManager::pause() {
    mAnimationTimeline.pauseT();
    mEndTimeline.pauseT();
}

void AnimationManager::resume() {
    mAnimationTimeline.resumeT();
    mEndTimeline.resumeT();
}

void AnimationManager::completeForce() {
    // The order matters: completing the animation can call end, which puts the step on
    // mEndTimeline for the second call to play.
    mAnimationTimeline.completeForce();
    mEndTimeline.completeForce();
}

void AnimationManager::setTimeScale(double scale) {
    mAnimationTimeline.setTimeScale(scale);
    mEndTimeline.setTimeScale(scale);
}

}  // namespace tilvane
