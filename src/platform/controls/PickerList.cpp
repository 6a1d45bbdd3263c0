#include "platform/controls/PickerList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/controls/DropDown.h"

namespace tilvane::controls {
namespace {

constexpr double MIN_LABEL_WIDTH = 80;
constexpr double CHEVRON_SPACE = 24;
constexpr double ARM_LENGTH = 8;
constexpr double ARM_WIDTH = 2;

}  // namespace

PickerList::PickerList(std::vector<std::string> items, int selectedIndex)
    : Button(""),
      mItems(std::move(items)),
      mSelectedIndex(selectedIndex >= 0 && selectedIndex < std::ssize(mItems) ? selectedIndex : 0),
      mOpening(triggered.connect([this] { openList(); })) {
    // As wide as the longest item, so that the row stays still when the selection changes.
    double widest = MIN_LABEL_WIDTH;
    for (const auto& item : mItems) widest = std::max(widest, TextField(item, theme::BUTTON_LABEL).width());
    setSize(theme::PADDING + std::ceil(widest) + CHEVRON_SPACE, theme::BUTTON_HEIGHT);
    setLabel(mItems.at(mSelectedIndex));
    addChevron();
}

Rect PickerList::labelArea() const {
    return {theme::PADDING, 0, area().width - theme::PADDING - CHEVRON_SPACE, area().height};
}

void PickerList::addChevron() {
    const Point tip{area().width - CHEVRON_SPACE * 0.6, area().height / 2 + ARM_LENGTH / 3};
    for (const double eighths : {-1, -3}) {
        const auto arm = emplaceChild<Quad>(ARM_LENGTH, ARM_WIDTH, theme::ACCENT_DARK);
        arm->setCornerRadius(ARM_WIDTH / 2);
        arm->setPivot({ARM_WIDTH / 2, ARM_WIDTH / 2});
        arm->setRotation(eighths * std::numbers::pi / 4);
        arm->setPosition(tip);
    }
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
    changed.emit(index);
}

}  // namespace tilvane::controls
