#pragma once

#include <functional>
#include <memory>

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
    ~Timeline() override;

    // These append at the current end.
    Timeline& add(std::unique_ptr<Animation> child);
    Timeline& to(DisplayObject& target, double seconds, const TweenValues& values, Ease ease = Ease::QuadOut);
    Timeline& wait(double seconds);
    Timeline& call(std::function<void()> callback);

    Timeline& insert(std::unique_ptr<Animation> child, double at = 0);

    // Drops every child unrun and goes back to time 0.
    void clear();

    // Whether a child is dropped once it has finished, so that playing from the start does not run it again.
    void setAutoRemoveChildren(bool remove);

    void play();
    void playFromStart();
    void pause();
    bool isPlaying() const;
    void setTimeScale(double scale);

    // Jumps to the end of the current repetition, running all that lies on the way; also while paused.
    void finishRepetition();

    double time() const;
    double totalTime() const;
    double duration() const;
    double totalDuration() const override;
    double progress() const;

    void advanceTo(double totalTime) override;

    std::function<void()> onStart;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;
};

}  // namespace tilvane
