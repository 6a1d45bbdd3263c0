/*
 * Stacks a label on a coloured face and fits both to the button's size. A press swaps the face's
 * colour, and a release that counts as a tap emits the signal.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <cmath>

namespace tilvane::controls {
namespace {

constexpr double MIN_WIDTH = 72;
constexpr double SIDE_PADDING = 7;

}  // namespace

Button::Button(std::string label, const Look& look)
    : mLook(look),
      mFace(emplaceChild<Quad>(0, 0, look.face)),
      mLabel(emplaceChild<TextField>(std::move(label), theme::BUTTON_LABEL)) {
    mFace->setCornerRadius(theme::BUTTON_RADIUS);
    mLabel->setColor(look.label);
    // This runs layout at once, so face and label must exist by now. A subclass's labelArea is not
    // reached from here, as its part is not yet constructed.
    setSize(std::max(MIN_WIDTH, std::ceil(mLabel->width()) + 2 * SIDE_PADDING), theme::BUTTON_HEIGHT);
}

Rect Button::labelArea() const {
    return area();
}

void Button::layout() {
    mFace->setSize(area().width, area().height);
    const Rect box = labelArea();
    mLabel->setBox(box.width, box.height);
    mLabel->setPosition({box.x, box.y});
}

void Button::showPressed(bool pressed) {
    mFace->setColor(pressed ? mLook.pressedFace : mLook.face);
}

void Button::onRelease(Release how, Point /*at*/) {
    if (how == Release::Tap) triggered.emit();
}

}  // namespace tilvane::controls
