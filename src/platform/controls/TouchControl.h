#pragma once

#include <optional>

#include "platform/controls/Control.h"
#include "platform/controls/Drag.h"

namespace tilvane::controls {

// Base of the controls that a finger works: one touch target, at least as large as a thumb.
// It turns the phases of a touch into a press, slides and a release. Points are in the control's own space.
class TouchControl : public Control {
public:
    TouchControl();

    DisplayObject* hitTest(Point local) override;

protected:
    enum class Release {
        Tap,
        Slide,  // after a horizontal drag, however it ended
        Abandon,
    };

    // Whether a horizontal drag works the control. Otherwise it is a tap if it ends on the control.
    virtual bool slides() const { return false; }

    virtual void showPressed(bool pressed) = 0;
    virtual void onPress(Point /*at*/) {}
    virtual void onSlide(Point /*at*/) {}
    virtual void onRelease(Release how, Point at) = 0;

private:
    void onTouch(const TouchEvent& event);
    void follow(Point global);
    void finish(const TouchEvent& event);
    bool isSliding() const;
    bool wouldTap(Point global) const;

    std::optional<Drag> mDrag;
    Connection mTouching;
};

}  // namespace tilvane::controls
