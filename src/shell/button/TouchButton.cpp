#include "shell/button/TouchButton.h"

#include <vector>

namespace tilvane {
namespace {

bool hasStrayed(Point point, const Rect& bounds) {
    const Rect reach = bounds.inflated(TouchButton::MAX_DRAG_DIST, TouchButton::MAX_DRAG_DIST);
    return point.x < reach.x || point.y < reach.y || point.x > reach.right() || point.y > reach.bottom();
}

}  // namespace

TouchButton::TouchButton() {
    setUseHandCursor(true);
    mListeners += touched.connect([this](TouchEvent& event) { onTouch(event); });
}

void TouchButton::onClick(std::function<void()> callback) {
    mListeners += click.connect([callback = std::move(callback)](const TouchEvent&) { callback(); });
}

void TouchButton::resetContents() {
    mIsDown = false;
    showUp();
}

void TouchButton::emitTriggered() {
    // Gathered first, because a listener may take the button out of the tree.
    std::vector<std::shared_ptr<TouchButton>> buttons;
    for (Container* holder = this; holder; holder = holder->parent()) {
        if (auto button = std::dynamic_pointer_cast<TouchButton>(holder->weak_from_this().lock())) {
            buttons.push_back(std::move(button));
        }
    }
    for (const auto& button : buttons) button->triggered.emit();
}

void TouchButton::onTouch(TouchEvent& event) {
    if (!acceptsTouches()) return;
    // A cancellation always travels on: an ancestor that was pressed too must let go as well.
    if (follow(event) && mIsStopPropagation && event.phase != TouchPhase::Cancelled) event.stop();
}

// Answers whether the button acted.
bool TouchButton::follow(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (mIsDown) return false;
        mIsDown = true;
        showDown();
        mouseDown.emit(event);
        return true;
    }
    if (!mIsDown) return false;
    if (event.phase == TouchPhase::Moved && !hasStrayed(event.global, globalBounds())) return false;

    resetContents();
    if (event.phase == TouchPhase::Ended) {
        emitRelease(event);
    } else {
        mouseOut.emit(event);
    }
    return true;
}

}  // namespace tilvane
