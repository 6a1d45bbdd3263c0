/*
 * Lays a gradient bar over the whole area, a thin trim along its bottom edge and the title in the
 * centre. An item change goes through one method that swaps the child and lays everything out
 * again, because the title's room depends on the widths of both items.
 */
#include "platform/controls/Header.h"

#include <algorithm>

#include "platform/controls/Layout.h"
#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double TRIM_HEIGHT = 1.5;

}  // namespace

Header::Header()
    : mBar(emplaceChild<Quad>(0, 0, theme::HEADER_TOP)),
      mTrim(emplaceChild<Quad>(0, 0, theme::GOLD)),
      mTitle(emplaceChild<TextField>("", theme::HEADER_TITLE)) {
    mBar->setGradient(theme::HEADER_TOP, theme::HEADER_BOTTOM);
}

void Header::replace(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> item) {
    if (slot) slot->removeFromParent();
    slot = std::move(item);
    // A null item leaves the slot empty, and the layout then counts its width as 0.
    if (slot) addChild(slot);
    layout();
}

void Header::layout() {
    mBar->setSize(area().width, area().height);
    mTrim->setSize(area().width, TRIM_HEIGHT);
    mTrim->setY(area().height - TRIM_HEIGHT);

    const Rect inner = area().inflated(-theme::MARGIN, 0);
    if (mLeftItem) align(*mLeftItem, inner, HAlign::Left);
    if (mRightItem) align(*mRightItem, inner, HAlign::Right);

    // The wider item is taken off on both sides, so that the centred title meets neither: with 300
    // inside the margins and items of 60 and 40, the title gets 180.
    const double widestItem = std::max(mLeftItem ? mLeftItem->width() : 0, mRightItem ? mRightItem->width() : 0);
    mTitle->setBox(std::max(1.0, inner.width - 2 * widestItem), HEIGHT);
    align(*mTitle, area());
}

}  // namespace tilvane::controls
