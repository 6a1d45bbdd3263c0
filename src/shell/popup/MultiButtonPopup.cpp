/*
 * Adds a column of buttons beneath the title and message that the base class lays out. The base
 * constructor runs in its buttonless default mode, which also turns touches and modality off, so
 * this constructor turns both on itself.
 */
#include "shell/popup/MultiButtonPopup.h"

#include "shell/Common.h"

namespace tilvane {
namespace {

constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_HEIGHT = 30;
constexpr double BUTTON_PITCH = 1.5 * BUTTON_HEIGHT;
constexpr double MARGIN_BOTTOM = 20;

}  // namespace

MultiButtonPopup::MultiButtonPopup(const std::string& title, const std::string& message,
                                   const std::vector<Choice>& choices)
    : Popup(title, message) {
    for (const Choice& choice : choices) {
        mButtons.push_back(
            createButton(choice.label, 0x000000, 0xFFFFFF, choice.callback, BUTTON_WIDTH, BUTTON_HEIGHT));
        addChild(mButtons.back());
    }
    setTouchable(true);
    setModal(true);
}

void MultiButtonPopup::recalcLayout() {
    Popup::recalcLayout();
    if (mButtons.empty()) return;

    // The base layout must have sized the panel by now, as the column starts from its height. For
    // a height of 60, buttons 30 high are centred at 90 and 135; the second ends at 150, and the
    // panel grows to 170.
    const Rect panel = mBackground->bounds();
    double y = panel.height + BUTTON_HEIGHT;
    for (const auto& button : mButtons) {
        Common::setPivot(*button);
        button->setPosition({panel.width / 2, y});
        y += BUTTON_PITCH;
    }
    mBackground->setSize(panel.width, mButtons.back()->bounds().bottom() + MARGIN_BOTTOM);
}

}  // namespace tilvane
