#pragma once

#include "platform/controls/Plate.h"
#include "platform/controls/TouchControl.h"
#include "platform/tween/Timeline.h"

namespace tilvane::controls {

// An on and off switch. A tap flips it; its knob can also be dragged, and settles at the nearer end.
// The row that holds it owns it.
class ToggleSwitch : public TouchControl {
public:
    explicit ToggleSwitch(bool selected);

    bool isSelected() const { return mSelected; }

    Signal<bool> changed;

protected:
    bool slides() const override { return true; }
    void showPressed(bool pressed) override;
    void onPress(Point at) override;
    void onSlide(Point at) override;
    void onRelease(Release how, Point at) override;

private:
    void showShare(double share);
    void glideHome();

    bool mSelected;
    double mPressX = 0;
    std::shared_ptr<Quad> mOnTrack;  // fades in over the grey one as the knob moves right
    std::shared_ptr<Plate> mKnob;
    Timeline mGlide;
};

}  // namespace tilvane::controls
