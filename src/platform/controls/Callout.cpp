/*
 * Sizes a bubble around its wrapped text and, once the bubble has its place, slides an arrow along
 * its edge towards the origin.
 */
#include "platform/controls/Callout.h"

#include <algorithm>
#include <numbers>

#include "platform/controls/Layout.h"
#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double ARROW_SIDE = 13;  // a square on its corner, half hidden in the body
constexpr double GAP = 10;

}  // namespace

Callout::Callout(std::string text)
    : Popover(theme::HEADER_BOTTOM, GAP),
      mArrow(body().emplaceChild<Quad>(ARROW_SIDE, ARROW_SIDE, theme::HEADER_BOTTOM)),
      mLabel(body().emplaceChild<TextField>(std::move(text), theme::CALLOUT_TEXT)),
      mBodyTouch(closeOnTouch(body())) {
    mArrow->setCornerRadius(2);
    // Turning about its middle lets the arrow's position name the point where the square straddles
    // the body's edge.
    mArrow->setPivot({ARROW_SIDE / 2, ARROW_SIDE / 2});
    mArrow->setRotation(std::numbers::pi / 4);
}

void Callout::fitBody(double maxWidth, const Rect& /*origin*/) {
    mLabel->setWrapWidth(maxWidth - 2 * theme::PADDING);
    body().setSize(mLabel->width() + 2 * theme::PADDING, mLabel->height() + 2 * theme::PADDING);
    align(*mLabel, body().area());
}

void Callout::onPlaced(const Rect& origin) {
    const Rect bubble = body().bounds();
    // The arrow keeps clear of the rounded corners. The cap at half the width keeps clamp's lower
    // limit from passing the upper one: in a bubble 20 wide both are 10, and the arrow sits in the
    // middle.
    const double corner = std::min(theme::CARD_RADIUS + ARROW_SIDE, bubble.width / 2);
    mArrow->setPosition({std::clamp(origin.centre().x - bubble.x, corner, bubble.width - corner),
                         bubble.centre().y > origin.centre().y ? 0 : bubble.height});
}

}  // namespace tilvane::controls
