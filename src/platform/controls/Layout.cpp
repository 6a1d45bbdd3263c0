#include "platform/controls/Layout.h"

#include <algorithm>

#include "platform/controls/Theme.h"

namespace tilvane::controls {

void align(DisplayObject& object, const Rect& area, HAlign horizontal, VAlign vertical) {
    const double across = horizontal == HAlign::Left ? 0 : horizontal == HAlign::Center ? 0.5 : 1;
    const double down = vertical == VAlign::Top ? 0 : vertical == VAlign::Center ? 0.5 : 1;
    const Rect bounds = object.bounds();
    object.setPosition({object.x() + area.x - bounds.x + (area.width - bounds.width) * across,
                        object.y() + area.y - bounds.y + (area.height - bounds.height) * down});
}

Rect touchTarget(const Rect& bounds) {
    const auto lacking = [](double length) { return std::max(0.0, theme::TOUCH_TARGET - length) / 2; };
    return bounds.inflated(lacking(bounds.width), lacking(bounds.height));
}

}  // namespace tilvane::controls
