/*
 * Places the body anew at each layout: it finds the origin, lets the subclass fit the body, picks
 * a side, keeps the body inside the margins and then tells the subclass.
 */
#include "platform/controls/Popover.h"

#include <algorithm>

#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double SHADE_ALPHA = 0.12;

// The start nearest to `wanted` that keeps a length inside the margins of the space.
double keepInside(double wanted, double length, double space) {
    // The near margin wins when the length does not fit.
    return std::max(theme::MARGIN, std::min(wanted, space - theme::MARGIN - length));
}

}  // namespace

Popover::Popover(Color bodyColor, double gap)
    : Overlay(bodyColor, SHADE_ALPHA), mGap(gap), mShadeTouch(closeOnTouch(shade())) {}

Connection Popover::closeOnTouch(DisplayObject& object) {
    return object.touched.connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) close();
    });
}

void Popover::placeBody() {
    const auto origin = originBounds();
    if (!origin) {
        // A layout during the fade-out may come here again; `close` then returns at once.
        close();
        return;
    }
    fitBody(area().width - 2 * theme::MARGIN, *origin);

    // Read only now, because `fitBody` has just set it.
    const Rect size = body().area();
    const double roomBelow = area().height - origin->bottom();
    // Where the body needs 300, an origin from 200 to 240 in a height of 500 has 260 below and 200
    // above, so it still goes below.
    const bool goesBelow = roomBelow >= mGap + size.height + theme::MARGIN || roomBelow >= origin->y;
    const double top = goesBelow ? origin->bottom() + mGap : origin->y - mGap - size.height;
    body().setPosition({keepInside(origin->centre().x - size.width / 2, size.width, area().width),
                        keepInside(top, size.height, area().height)});
    onPlaced(*origin);
}

}  // namespace tilvane::controls
