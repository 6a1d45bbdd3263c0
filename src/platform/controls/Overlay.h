#pragma once

#include "platform/controls/Plate.h"
#include "platform/tween/Timeline.h"

namespace tilvane::controls {

// Base of alerts, drop-downs and callouts: a body over a shade that takes every other touch.
// The drawers container owns it from `open` until it has faded out.
class Overlay : public Control {
public:
    // Over the drawers container that holds `origin`; outside one, nothing is shown.
    void open(DisplayObject& origin);
    void close();

protected:
    Overlay(Color bodyColor, double shadeAlpha);

    Plate& body() { return *mBody; }
    DisplayObject& shade() { return *mShade; }

    // Where the origin is now; none once it is gone or out of sight.
    std::optional<Rect> originBounds() const;

    virtual void placeBody() = 0;

private:
    void layout() final;

    std::shared_ptr<Quad> mShade;
    std::shared_ptr<Plate> mBody;
    std::weak_ptr<DisplayObject> mOrigin;
    bool mIsOpen = false;
    Timeline mFade;
};

}  // namespace tilvane::controls
