/*
 * Makes one button per item and stacks them without gaps in a body as wide as the origin allows. A
 * tap closes the list and then emits the item's index in the given order.
 */
#include "platform/controls/DropDown.h"

#include <algorithm>

namespace tilvane::controls {
namespace {

constexpr double GAP = 4;
constexpr double INSET = 4;

}  // namespace

DropDown::DropDown(std::span<const std::string> items, int selectedIndex) : Popover(theme::CARD, GAP) {
    for (int index = 0; index < std::ssize(items); ++index) {
        const auto item =
            body().emplaceChild<Button>(items[index], index == selectedIndex ? Button::PRIMARY : Button::PLAIN);
        mItems.push_back(item);
        mListeners += item->triggered.connect([this, index] {
            close();
            chosen.emit(index);
        });
    }
}

void DropDown::fitBody(double maxWidth, const Rect& origin) {
    // The insets are added outside the origin's width, so that the items match it: an origin 200
    // wide gives a body of 208 and items of 200, unless maxWidth is less.
    const double width = std::min(origin.width + 2 * INSET, maxWidth);
    double top = INSET;
    for (const auto& item : mItems) {
        item->setSize(width - 2 * INSET, theme::TOUCH_TARGET);
        item->setPosition({INSET, top});
        top += theme::TOUCH_TARGET;
    }
    body().setSize(width, top + INSET);
}

}  // namespace tilvane::controls
