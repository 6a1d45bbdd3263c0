#pragma once

#include <memory>

#include "engine/Tile.h"
#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tilvane {

// A seat's label: its wind, yellow while it is that seat's turn, and its points. The seat view owns it.
class PlayerInfoView : public Container {
public:
    PlayerInfoView();

    // Also clears the turn highlight.
    void updateInfo(Wind kaze, int score);
    void setTurn(bool isTurn);

    const TextField& kazeText() const { return *mKazeText; }
    const TextField& scoreText() const { return *mScoreText; }

    // That of the background, which the highlight does not change.
    Rect localBounds() const override { return mBackground->bounds(); }

private:
    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<TextField> mKazeText;
    std::shared_ptr<TextField> mScoreText;
    Connection mTouch;
};

}  // namespace tilvane
