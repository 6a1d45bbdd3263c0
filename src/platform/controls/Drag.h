#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/Geometry.h"

namespace tilvane::controls {

// Tells a tap from a drag, and decides once which way a drag goes. A list and the control under the finger each follow
// the touch with one of these, so they always agree on whose gesture it is.
class Drag {
public:
    enum class Axis { None, Horizontal, Vertical };

    // How far a finger may wander and still tap.
    static constexpr double SLOP = 6;

    explicit Drag(Point origin) : mOrigin(origin) {}

    Point origin() const { return mOrigin; }
    Axis axis() const { return mAxis; }

    void moveTo(Point point) {
        const double across = std::abs(point.x - mOrigin.x);
        const double down = std::abs(point.y - mOrigin.y);
        if (mAxis != Axis::None || std::max(across, down) <= SLOP) return;
        mAxis = across > down ? Axis::Horizontal : Axis::Vertical;
    }

private:
    Point mOrigin;
    Axis mAxis = Axis::None;
};

}  // namespace tilvane::controls
