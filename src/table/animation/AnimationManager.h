#pragma once

#include <functional>
#include <span>

#include "table/animation/ActionAnimation.h"
#include "table/animation/GameEndAnimation.h"
#include "table/animation/KyokuEndAnimation.h"
#include "table/animation/KyokuStartAnimation.h"
#include "table/animation/ReactionAnimation.h"

namespace tilvane {

// Runs the phase animations, one at a time, and takes the match's next step when one has ended.
// The table scene owns it.
class AnimationManager {
public:
    using Step = std::function<void()>;

    explicit AnimationManager(const AnimationTable& table);

    // `next` may be empty. A request made while an animation runs is dropped, its step with it.
    void executeKyokuStart(Step next);
    void executeAction(std::span<const ActionData> moves, Step next);
    void executeReaction(const ActionData& call, Step next);
    void executeKyokuEnd(const KyokuEndData& result, Step next);
    void executeGameEnd(const GameEndData& result, Step next);

    // Drops the running animation and its step, and clears the words and popups of all five from the table.
    void reset();

    void pause();
    void resume();
    void completeForce();
    void setTimeScale(double scale);
    void recalcLayout() { mKyokuStartAnimation.recalcLayout(); }

private:
    bool begin(Step next);
    void end();

    TimeLineCustom& mAnimationTimeline;
    TimeLineCustom mEndTimeline{"Am:End"};
    bool mIsRunning = false;
    Step mCallback;
    KyokuStartAnimation mKyokuStartAnimation;
    ActionAnimation mActionAnimation;
    ReactionAnimation mReactionAnimation;
    KyokuEndAnimation mKyokuEndAnimation;
    GameEndAnimation mGameEndAnimation;
};

}  // namespace tilvane
