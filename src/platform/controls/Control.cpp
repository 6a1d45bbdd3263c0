/*
 * Takes negative sizes as zero, and lays out again only when the size really changes.
 */
#include "platform/controls/Control.h"

#include <algorithm>

namespace tilvane::controls {

void Control::setSize(double width, double height) {
    const Rect area{0, 0, std::max(0.0, width), std::max(0.0, height)};
    if (area == mArea) return;
    mArea = area;
    layout();
}

}  // namespace tilvane::controls
