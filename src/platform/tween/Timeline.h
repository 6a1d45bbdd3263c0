#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tilvane {

// Animations at points in time, run by start time and then by order of insertion. It is made paused, plays on the
// FrameClock from the frame after `play`, and stops when its owner, an object or an outer timeline, destroys it.
// A callback may restart, empty, finish or destroy the timeline that runs it; the advance in progress then stops.
class Timeline : public Animation {
public:
    static constexpr int FOREVER = -1;

    struct Options {
        int repeat = 0;
        double repeatDelay = 0;
    };

    Timeline();
    explicit Timeline(Options options);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // These append at the current end.
    Timeline& add(std::unique_ptr<Animation> child);
    Timeline& to(DisplayObject& target, double seconds, const TweenValues& values, Ease ease = Ease::QuadOut);
    Timeline& wait(double seconds);
    Timeline& call(std::function<void()> callback);

    Timeline& insert(std::unique_ptr<Animation> child, double at = 0);

    // Drops every child unrun and goes back to time 0.
    void clear();

    // Whether a child is dropped once it has finished, so that playing from the start does not run it again.
    void setAutoRemoveChildren(bool remove) { mAutoRemove = remove; }

    void play();
    void playFromStart();

    // From inside a callback it takes hold after the advance in progress.
    void pause() { mFrames.cancel(); }
    bool isPlaying() const { return mFrames.isActive(); }

    // A timeline inside another follows the outer one's time instead.
    void setTimeScale(double scale) { mTimeScale = scale; }
    double timeScale() const { return mTimeScale; }

    // Jumps to the end of the current repetition, running all that lies on the way; also while paused. Between two
    // repetitions the coming one counts as current.
    void finishRepetition();

    double time() const;
    double totalTime() const { return mTotalTime; }
    double duration() const;
    double totalDuration() const override;
    double progress() const;

    void advanceTo(double totalTime) override;
    bool isFinished() const override { return mPhase == Phase::Finished; }
    void rewind() override;

    std::function<void()> onStart;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;

private:
    enum class Phase { Unstarted, Running, BetweenRepetitions, Finished };

    struct Child {
        double start;
        std::unique_ptr<Animation> animation;
    };

    // Stands for one advance. It expires when a callback overtakes that advance or destroys the timeline; the steps
    // that take one then answer false, and their caller must not touch the timeline again.
    using Run = std::weak_ptr<const void>;

    Run beginRun();
    static bool notify(std::function<void()> callback, const Run& run);
    bool enterRepetition(const Run& run);
    bool runChildren(double totalTime, const Run& run);
    void rewindChildren();
    void dropFinishedChildren();
    void reopen();
    double nextRepetitionStart() const;

    Options mOptions;
    std::vector<Child> mChildren;
    Phase mPhase = Phase::Unstarted;
    int mRepetition = 0;
    double mRepetitionStart = 0;
    double mTotalTime = 0;
    double mEndOfDropped = 0;
    double mTimeScale = 1;
    bool mAutoRemove = false;
    std::shared_ptr<const void> mRun;
    Connection mFrames;
};

}  // namespace tilvane
