/*
 * Works out positions and touch areas from bounds alone.
 */
#include "platform/controls/Layout.h"

#include <algorithm>

#include "platform/controls/Theme.h"

namespace tilvane::controls {

void align(DisplayObject& object, const Rect& area, HAlign horizontal, VAlign vertical) {
    // The bounds need not start at the object's own position, so the object is moved by the
    // distance between where they are and where they belong.
    const Rect bounds = object.bounds();
    object.setPosition({object.x() + area.x - bounds.x + (area.width - bounds.width) * shareBefore(horizontal),
                        object.y() + area.y - bounds.y + (area.height - bounds.height) * shareBefore(vertical)});
}

Rect touchTarget(const Rect& bounds) {
    // The shortfall is split between both ends: a side 10 too short grows by 5 at each, and one
    // that is long enough stays as it is.
    const auto lacking = [](double length) { return std::max(0.0, theme::TOUCH_TARGET - length) / 2; };
    return bounds.inflated(lacking(bounds.width), lacking(bounds.height));
}

}  // namespace tilvane::controls
