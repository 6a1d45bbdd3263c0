#pragma once

#include <functional>

#include "shell/animation/TimeLineCustom.h"
#include "shell/scene/SceneBase.h"
#include "table/view/PlayerViewManager.h"
#include "table/view/TakuViewManager.h"

namespace tilvane {

// The parts of the table scene that the animations act on.
struct AnimationTable {
    SceneBase& scene;
    GameLayer& layer;
    TakuViewManager& taku;
    PlayerViewManager& players;
    TimeLineCustom& timeline;
};

// What the five phase animations share: the table they play on, one timeline, and the way they hand back.
// The AnimationManager owns them and runs one at a time.
class AnimationBase {
public:
    AnimationBase(const AnimationTable& table, std::function<void()> onEnd) : mTable(table), mOnEnd(std::move(onEnd)) {}
    AnimationBase(const AnimationBase&) = delete;
    AnimationBase& operator=(const AnimationBase&) = delete;
    virtual ~AnimationBase() = default;

    // Takes away whatever the animation has left on the table.
    virtual void reset() = 0;

protected:
    // The shared timeline, emptied and started. A tile that was still rising on it has reached its place.
    Timeline& restartTimeline() {
        mTable.timeline.completeForce();
        mTable.timeline.clear();
        mTable.timeline.startT();
        return mTable.timeline;
    }

    void end() const { mOnEnd(); }

    AnimationTable mTable;

private:
    std::function<void()> mOnEnd;
};

}  // namespace tilvane
