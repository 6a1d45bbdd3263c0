#pragma once

namespace tilvane {

// What a timeline holds and owns: a tween, a call, a wait or another timeline.
class Animation {
public:
    virtual ~Animation() = default;

    // In seconds, counting every repetition; infinite for one that repeats forever.
    virtual double totalDuration() const = 0;

    // Moves forward to that many seconds after its own start.
    virtual void advanceTo(double totalTime) = 0;
};

}  // namespace tilvane
