/*
 * Draws the press as a change of scale, which showDown records so that showUp can undo it.
 */
#include "shell/button/SpriteButtonCustom.h"

namespace tilvane {

void SpriteButtonCustom::showDown() {
    const Point up{scaleX(), scaleY()};
    setScale(up.x * scaleWhenDown(), up.y * scaleWhenDown());
    mPressScales = {.up = up, .down = {scaleX(), scaleY()}};
}

void SpriteButtonCustom::showUp() {
    // Emptying the record here makes a call without a press, as resetContents may make, change
    // nothing.
    const auto scales = std::exchange(mPressScales, std::nullopt);
    // A scale that the owner set during the press stays.
    if (scales && scales->down == Point{scaleX(), scaleY()}) setScale(scales->up.x, scales->up.y);
}

void SpriteButtonCustom::emitRelease(const TouchEvent& event) {
    mouseOut.emit(event);
    click.emit(event);
    emitTriggered();
}

}  // namespace tilvane
