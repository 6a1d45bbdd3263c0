#pragma once

namespace tilvane {

// A tween, a call, a wait or a timeline: something that takes time and can be run through it. The timeline that holds
// it owns it.
class Animation {
public:
    virtual ~Animation() = default;

    // In seconds, counting every repetition; infinite for one that repeats forever.
    virtual double totalDuration() const = 0;

    // Moves forward to that many seconds after its own start.
    virtual void advanceTo(double totalTime) = 0;

    // True from just before its last callback runs, until it is rewound.
    virtual bool isFinished() const = 0;
    virtual void rewind() = 0;

protected:
    // Nine frames of a thirtieth of a second must reach the end of 0.3 seconds.
    static bool reaches(double time, double mark) { return time + 1e-9 >= mark; }
};

}  // namespace tilvane
