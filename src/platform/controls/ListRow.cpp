/*
 * Fits a row to a given width by first choosing between one line and two, then wrapping the label,
 * and only then measuring heights, since wrapping changes the label's height. The row's own height
 * comes out last.
 */
#include "platform/controls/ListRow.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Layout.h"
#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double GAP = 4;
constexpr double VERTICAL_PADDING = 5;
constexpr double MIN_WRAP_WIDTH = 100;

}  // namespace

ListRow::ListRow(std::string label, std::shared_ptr<DisplayObject> control, std::shared_ptr<DisplayObject> icon)
    : mLabel(emplaceChild<TextField>(std::move(label), theme::ROW_LABEL)),
      mControl(std::move(control)),
      mIcon(std::move(icon)),
      mUnwrappedWidth(mLabel->width()) {
    if (mIcon) addChild(mIcon);
    addChild(mControl);
}

void ListRow::fitWidth(double width) {
    const double inner = std::max(1.0, width - 2 * theme::PADDING);
    const double iconSpace = mIcon ? mIcon->width() + GAP : 0;
    const double roomBeside = inner - iconSpace - mControl->width() - GAP;
    // A label 60 wide stays beside the control while it has 60 of room. One 300 wide wraps
    // instead, until the room falls below 100 and the control moves down.
    const bool isStacked = roomBeside < std::min(mUnwrappedWidth, MIN_WRAP_WIDTH);
    mLabel->setWrapWidth(std::max(1.0, isStacked ? inner - iconSpace : roomBeside));

    const auto lineFor = [inner](double content) {
        return Rect{theme::PADDING, 0, inner, std::max(theme::TOUCH_TARGET, std::ceil(content + 2 * VERTICAL_PADDING))};
    };
    const Rect labelLine = lineFor(isStacked ? mLabel->height() : std::max(mLabel->height(), mControl->height()));
    Rect controlLine = labelLine;
    if (isStacked) {
        controlLine = lineFor(mControl->height());
        // Moves the control up by the padding below the label and above itself, so that the two do
        // not stand apart by both.
        controlLine.y = labelLine.bottom() - 2 * VERTICAL_PADDING;
    }

    align(*mLabel, labelLine, HAlign::Left);
    // Needs the label already in place, because the icon stands at its right edge.
    if (mIcon) align(*mIcon, {mLabel->bounds().right() + GAP, 0, 0, labelLine.height}, HAlign::Left);
    align(*mControl, controlLine, HAlign::Right);
    setSize(width, controlLine.bottom());
}

}  // namespace tilvane::controls
