#pragma once

#include <memory>
#include <string>

#include "platform/tween/Timeline.h"

namespace tilvane {

// The game's timeline: named, emptied of each child as it finishes, and made to be reused with `reInit`, new children
// and `startT`. Whoever animates with it owns it.
class TimeLineCustom : public Timeline {
public:
    explicit TimeLineCustom(std::string name, Options options = {});

    const std::string& name() const { return mName; }

    // Plays from the start, unless `pauseT` holds the timeline.
    void startT();
    void pauseT();
    void resumeT();

    // Runs whatever a started timeline still had to do, then empties it and drops `onStart` and `onComplete`. One that
    // was filled but has not begun keeps its children.
    void reInit();

    // Jumps to the end of the current repetition, or with `all` of the last one, running all that lies on the way.
    void completeForce(bool all = false);

    bool isEnd() const { return progress() >= 1; }

private:
    std::string mName;
    bool mPauseT = false;
    std::shared_ptr<char> mAlive = std::make_shared<char>();  // a forced callback may destroy the timeline
};

}  // namespace tilvane
