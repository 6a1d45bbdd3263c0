/*
 * Shows the selected text on a button whose width is settled once, in the constructor. A tap opens
 * a drop-down with the same items, and its choice comes back by index to update the selection, the
 * label and then the listeners.
 */
#include "platform/controls/PickerList.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/DropDown.h"
#include "platform/controls/Layout.h"

namespace tilvane::controls {
namespace {

constexpr double MIN_LABEL_WIDTH = 64;
constexpr double ARROW_SPACE = 22;
constexpr double ARROW_SIZE = 10;

}  // namespace

PickerList::PickerList(std::vector<std::string> items, int selectedIndex)
    : Button(""),
      mItems(std::move(items)),
      mSelectedIndex(selectedIndex >= 0 && selectedIndex < std::ssize(mItems) ? selectedIndex : 0),
      mOpening(triggered.connect([this] { openList(); })) {
    // As wide as the longest item, so that the row stays still when the selection changes.
    double widest = MIN_LABEL_WIDTH;
    // Each item is measured in a passing text field with the style of the button's label. Short
    // items still get 64, and a widest item of 80.3 is rounded up to 81.
    for (const auto& item : mItems) widest = std::max(widest, TextField(item, theme::BUTTON_LABEL).width());
    setSize(theme::PADDING + std::ceil(widest) + ARROW_SPACE, theme::BUTTON_HEIGHT);
    // With no items the index is 0 and `at` throws.
    setLabel(mItems.at(mSelectedIndex));

    const auto arrow = emplaceChild<TextField>("▼", TextStyle{.size = ARROW_SIZE, .color = theme::ACCENT_DARK});
    align(*arrow, {area().width - ARROW_SPACE, 0, ARROW_SPACE, area().height}, HAlign::Left);
}

Rect PickerList::labelArea() const {
    // Leaves out the same padding and arrow space that the constructor added, so the label has
    // exactly the width of the widest item, rounded up.
    return {theme::PADDING, 0, area().width - theme::PADDING - ARROW_SPACE, area().height};
}

void PickerList::openList() {
    const auto list = std::make_shared<DropDown>(mItems, mSelectedIndex);
    mChoosing = list->chosen.connect([this](int index) { select(index); });
    list->open(*this);
}

void PickerList::select(int index) {
    if (index == mSelectedIndex) return;
    mSelectedIndex = index;
    setLabel(mItems[index]);
    // Comes last, so that a listener which asks for `selectedIndex` gets the new one.
    changed.emit(index);
}

}  // namespace tilvane::controls
