/*
 * Keeps the popups in a vector whose last element is the top one, the only one attached to a
 * container. A change to the top follows one order: take the old top and the shade off the
 * display, alter the vector, then attach the new top. `hidePopups` asks the vector for the top, so
 * it has to run before the change.
 */
#include "shell/popup/PopupStack.h"

#include "shell/screen/MultipleScreenSizeHelper.h"

namespace tilvane {
namespace {

constexpr double SHADE_ALPHA = 0.3;

// Walks up the parents. A container counts as inside itself, and a null `inner`, as from a popup
// whose container is gone, is inside nothing.
bool isInside(const Container* inner, const Container& outer) {
    while (inner && inner != &outer) inner = inner->parent();
    return inner != nullptr;
}

}  // namespace

PopupStack::PopupStack()
    : mModalBackground(std::make_shared<SpriteButtonCustom>()),
      mShade(mModalBackground->emplaceChild<Quad>(0, 0, 0x000000)) {
    mShade->setAlpha(SHADE_ALPHA);
    mModalBackground->setUseHandCursor(false);
    mListeners += mModalBackground->mouseDown.connect([this](const TouchEvent& event) {
        if (Popup* popup = top()) popup->onPopupClick(event);
    });
}

PopupStack::~PopupStack() {
    hidePopups();
}

void PopupStack::hideAllIn(const Container& container) {
    // Iterates over a copy, because `hide` erases from `mPopups` and would invalidate the loop's
    // iterators.
    for (const auto& popup : std::vector(mPopups)) {
        if (isInside(popup->getPopupParent(), container)) popup->hide();
    }
}

void PopupStack::addPopup(const std::shared_ptr<Popup>& popup) {
    hidePopups();
    // A popup that is shown again while covered moves to the top instead of being listed twice.
    std::erase(mPopups, popup);
    mPopups.push_back(popup);
    showPopupLast();
}

void PopupStack::deletePopup(const std::shared_ptr<Popup>& popup) {
    // Taking the top popup off the display and back would end a press on one of its buttons.
    const bool wasTop = popup.get() == top();
    if (wasTop) hidePopups();
    std::erase(mPopups, popup);
    if (wasTop) showPopupLast();
}

void PopupStack::hidePopups() {
    mModalBackground->removeFromParent();
    if (Popup* popup = top()) popup->removeFromParent();
}

void PopupStack::showPopupLast() {
    if (mPopups.empty()) return;
    const auto popup = mPopups.back();
    Container* parent = popup->getPopupParent();
    if (!parent) {
        // Its container was destroyed under it. Hiding it goes on to the popup beneath.
        popup->hide();
        return;
    }
    if (popup->isModal()) {
        fitShade();
        // Added before the popup, so that the shade lies beneath it and above what the container
        // already holds.
        parent->addChild(mModalBackground);
    }
    parent->addChild(popup);
}

void PopupStack::fitShade() {
    const Rect& app = MultipleScreenSizeHelper::i().appRect();
    mShade->setSize(app.width, app.height);
}

void PopupStack::onResize() {
    fitShade();
    for (const auto& popup : mPopups) popup->onResize();
}

void PopupStack::placeAllIn(const Container& container) {
    for (const auto& popup : mPopups) {
        if (isInside(popup->getPopupParent(), container)) popup->onResize();
    }
}

}  // namespace tilvane
