/*
 * Fades a shade and a body in over the drawers container around the origin, and out again before
 * leaving it. Both fades share one timeline. A layout stretches the shade over the area and leaves
 * the body to the subclass, which can ask where the origin lies at that moment.
 */
#include "platform/controls/Overlay.h"

#include <utility>

#include "platform/controls/Drawers.h"
#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr int ELEVATION = 6;
constexpr double FADE_OUT_SECONDS = 0.1;

}  // namespace

Overlay::Overlay(Color bodyColor, double shadeAlpha)
    : mShade(emplaceChild<Quad>(0, 0, theme::SHADOW)),
      mBody(emplaceChild<Plate>(bodyColor, theme::CARD_RADIUS, ELEVATION)) {
    mShade->setAlpha(shadeAlpha);
}

void Overlay::open(DisplayObject& origin) {
    auto* drawers = findAncestor<Drawers>(origin);
    if (!drawers) return;
    mOrigin = origin.weak_from_this();
    // Set before the overlay is added, because a layout may already call `close`, which does
    // nothing while this is false.
    mIsOpen = true;
    setAlpha(0);
    mFade.to(*this, theme::QUICK, {.alpha = 1}).play();
    drawers->addOverlay(std::static_pointer_cast<Control>(shared_from_this()));
}

void Overlay::close() {
    // Only the first call after an opening gets past this, so a repeated one does not restart the
    // fade.
    if (!std::exchange(mIsOpen, false)) return;
    // The shade stays while it fades, so the second half of a double tap reaches neither the body nor the screen.
    mBody->setTouchable(false);
    // Drops a fade-in that may still be running and would pull the alpha the other way.
    mFade.clear();
    mFade.to(*this, FADE_OUT_SECONDS, {.alpha = 0}).call([this] { removeFromParent(); }).play();
}

std::optional<Rect> Overlay::originBounds() const {
    const auto origin = mOrigin.lock();
    // The origin may have been destroyed, or moved out of the container that this overlay lies in.
    if (!origin || findAncestor<Drawers>(*origin) != parent()) return std::nullopt;
    const Rect global = origin->globalBounds();
    const Point corner = globalToLocal({global.x, global.y});
    const Rect bounds{corner.x, corner.y, global.width, global.height};
    if (bounds.intersection(area()).isEmpty()) return std::nullopt;
    return bounds;
}

void Overlay::layout() {
    mShade->setSize(area().width, area().height);
    placeBody();
}

}  // namespace tilvane::controls
