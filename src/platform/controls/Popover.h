#pragma once

#include "platform/controls/Overlay.h"

namespace tilvane::controls {

// An overlay that stands below the object it was opened from, or above it where there is more room.
// A touch beside it closes it, as does a resize that takes that object out of sight.
class Popover : public Overlay {
protected:
    Popover(Color bodyColor, double gap);

    // Gives the body its size and its content; the body is placed afterwards.
    virtual void fitBody(double maxWidth, const Rect& origin) = 0;
    virtual void onPlaced(const Rect& /*origin*/) {}

    Connection closeOnTouch(DisplayObject& object);

private:
    void placeBody() final;

    double mGap;
    Connection mShadeTouch;
};

}  // namespace tilvane::controls
