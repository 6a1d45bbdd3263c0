#pragma once

#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

namespace tilvane {

// Where a tween takes its target; what is not named stays as it is.
struct TweenValues {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

// Moves a display object from wherever it is when the tween starts. It only watches its target, which a shared pointer
// must already own, and does nothing once that is gone.
class Tween : public Animation {
public:
    Tween(DisplayObject& target, double seconds, const TweenValues& to, Ease ease = Ease::QuadOut);

    double totalDuration() const override { return mDuration; }
    void advanceTo(double totalTime) override;
    bool isFinished() const override { return mFinished; }

    // The start values stay, so a repetition shows the same motion again.
    void rewind() override { mFinished = false; }

private:
    std::weak_ptr<DisplayObject> mTarget;
    double mDuration;
    std::optional<TweenValues> mFrom;
    TweenValues mTo;
    Ease mEase;
    bool mFinished = false;
};

}  // namespace tilvane
