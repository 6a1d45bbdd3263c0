/*
 * Follows one touch from press to release and sorts its end into a tap, a slide or neither. The
 * drag exists only between those two moments, so moves and ends without a press are ignored.
 * Subclasses get the outcome through their hooks, with points in local space.
 */
#include "platform/controls/TouchControl.h"

#include "platform/controls/Layout.h"

namespace tilvane::controls {
namespace {

constexpr double STRAY_ALLOWANCE = 16;

}  // namespace

TouchControl::TouchControl() : mTouching(touched.connect([this](TouchEvent& event) { onTouch(event); })) {
    setUseHandCursor(true);
}

DisplayObject* TouchControl::hitTest(Point local) {
    return isVisible() && isTouchable() && touchTarget(area()).contains(local) ? this : nullptr;
}

void TouchControl::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        mDrag.emplace(event.global);
        showPressed(true);
        onPress(globalToLocal(event.global));
    } else if (mDrag && event.phase == TouchPhase::Moved) {
        follow(event.global);
    } else if (mDrag) {
        finish(event);
    }
}

void TouchControl::follow(Point global) {
    if (mDrag) mDrag->moveTo(global);
    showPressed(isSliding() || wouldTap(global));
    if (isSliding()) onSlide(globalToLocal(global));
}

void TouchControl::finish(const TouchEvent& event) {
    const bool tapped = event.phase == TouchPhase::Ended && wouldTap(event.global);
    // A slide counts even when the touch did not end normally, whereas a tap needs the Ended
    // phase. This is settled before the reset, because isSliding() reads the drag.
    const Release how = isSliding() ? Release::Slide : tapped ? Release::Tap : Release::Abandon;
    mDrag.reset();
    showPressed(false);
    onRelease(how, globalToLocal(event.global));
}

bool TouchControl::isSliding() const {
    return slides() && mDrag && mDrag->axis() == Drag::Axis::Horizontal;
}

bool TouchControl::wouldTap(Point global) const {
    return touchTarget(area()).inflated(STRAY_ALLOWANCE, STRAY_ALLOWANCE).contains(globalToLocal(global));
}

}  // namespace tilvane::controls
