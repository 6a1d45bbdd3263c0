/*
 * Adds the items from left to right in two passes, because the tallest must be known before any of
 * them can be aligned.
 */
#include "platform/controls/HorizontalGroup.h"

#include <algorithm>

#include "platform/controls/Layout.h"

namespace tilvane::controls {

HorizontalGroup::HorizontalGroup(const std::vector<std::shared_ptr<DisplayObject>>& items, double gap,
                                 VAlign alignment) {
    double tallest = 0;
    for (const auto& item : items) tallest = std::max(tallest, item->height());

    double left = 0;
    for (const auto& item : items) {
        addChild(item);
        align(*item, {left, 0, 0, tallest}, HAlign::Left, alignment);
        left += item->width() + gap;
    }
    // The loop adds a gap after the last item as well: widths of 20 and 30 with a gap of 4 leave
    // `left` at 58, and the group is 54 wide.
    setSize(left - gap, tallest);
}

}  // namespace tilvane::controls
