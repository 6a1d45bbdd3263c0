/*
 * Shows a seat's wind and points on a plate sized to fit them. `updateInfo` sets the texts and
 * measures them to place the points and size the plate; `setTurn` only restyles the wind and moves
 * nothing.
 */
#include "table/view/PlayerInfoView.h"

#include "base/DebugOutput.h"
#include "base/Format.h"
#include "shell/Common.h"

namespace tilvane {
namespace {

constexpr double FONT_SIZE = 10;
constexpr Color BACKGROUND_COLOR = 0x000000;
constexpr Color TEXT_COLOR = 0xFFFFFF;
constexpr Color TURN_COLOR = 0xFFFF00;

std::shared_ptr<TextField> createLabelText() {
    return Common::createTextField(FONT_SIZE, TEXT_COLOR, Font::Bold, TextEffect{.blur = 2, .strength = 4});
}

}  // namespace

// The plate is added first, so it lies behind both texts.
PlayerInfoView::PlayerInfoView()
    : mBackground(emplaceChild<Quad>(0, 0, BACKGROUND_COLOR)),
      mKazeText(createLabelText()),
      mScoreText(createLabelText()) {
    mBackground->setCornerRadius(3);
    addChild(mKazeText);
    addChild(mScoreText);
    mTouch = touched.connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began)
            debugLine("PlayerInfoView", x(), y(), width(), height(), pivot().x, pivot().y);
    });
}

void PlayerInfoView::updateInfo(Wind kaze, int score) {
    // The highlight enlarges the wind from 10 to 11, so it is cleared before the texts are
    // measured. A seat whose turn it still is needs `setTurn` again afterwards.
    setTurn(false);
    mKazeText->setText(std::string(getTonpuKaze(kaze)));
    mScoreText->setText(toText(score));
    // Both texts stand on nearly the same bottom line, the points lower by 0.02 of their height.
    mScoreText->setPosition({1.1 * mKazeText->width(), mKazeText->height() - 0.98 * mScoreText->height()});

    // No wider than the texts: between a pond and the next seat's melds there is no room to spare.
    mBackground->setSize(mScoreText->bounds().right() + 1, 1.05 * mScoreText->bounds().bottom());
}

void PlayerInfoView::setTurn(bool isTurn) {
    mKazeText->setColor(isTurn ? TURN_COLOR : TEXT_COLOR);
    mKazeText->setFontSize(isTurn ? FONT_SIZE + 1 : FONT_SIZE);
}

}  // namespace tilvane
