#pragma once

#include "platform/controls/Plate.h"
#include "platform/controls/TouchControl.h"

namespace tilvane::controls {

// Picks a whole number from a range. The thumb follows a horizontal drag, and a tap on the track moves it a page
// towards the finger.
class Slider : public TouchControl {
public:
    struct Range {
        int minimum = 0;
        int maximum = 100;
        int page = 10;
    };

    // A value outside the range is shown at the nearer end.
    Slider(Range range, int value);

    int value() const { return mValue; }

    // The middle of the thumb when it stands at that value.
    Point thumbCentre(int value) const;

    // On every step of a drag.
    Signal<int> changed;
    // The finger has finished working the slider.
    Signal<> released;

protected:
    void layout() override;
    bool slides() const override { return true; }
    void showPressed(bool pressed) override;
    void onPress(Point at) override;
    void onSlide(Point at) override;
    void onRelease(Release how, Point at) override;

private:
    int valueAt(double x) const;
    void change(int value);

    Range mRange;
    int mValue;
    std::optional<double> mGrip;  // from the thumb's middle to the finger, when the press is on the thumb
    std::shared_ptr<Quad> mTrack;
    std::shared_ptr<Quad> mFill;
    std::shared_ptr<Plate> mThumb;
};

}  // namespace tilvane::controls
