#pragma once

#include "shell/button/SpriteButtonCustom.h"

namespace tilvane {

// The touchable layer of the table scene that holds the centre, the seats and the words that come and go above them.
// The table scene owns it.
class GameLayer : public SpriteButtonCustom {
public:
    // How dark the plate under a text must be for the tiles and texts of the table not to show through it.
    static constexpr double PLATE_ALPHA = 0.9;

    // Covers the scene's game area. Where that is too low for the ponds to clear the centre, the whole table shrinks.
    void fit(const Rect& gameArea);

    // The point of the layer at those fractions of the game area's width and height.
    Point at(double x, double y) const { return {mWidth * x, mHeight * y}; }

private:
    double mWidth = 0;
    double mHeight = 0;
};

}  // namespace tilvane
