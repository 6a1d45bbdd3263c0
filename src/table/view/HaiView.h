#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Tile.h"
#include "platform/display/Image.h"
#include "shell/animation/TimeLineCustom.h"
#include "table/view/HaiAnimationParam.h"

namespace tilvane {

// One tile on the table, 22 by 33 units about its origin whatever the atlas's resolution. The pool owns those that are
// played; the dora display and the option buttons make their own.
class HaiView : public Image {
public:
    // Face down.
    explicit HaiView(TileCode hai);

    TileCode hai() const { return mHai; }
    void changeHaiView(TileCode hai);

    bool isFaceUp() const { return mIsFaceUp; }
    void setFaceUp(bool faceUp);

    bool isGray() const { return brightness() < 0; }
    void setGray(bool gray);

    bool isSideways() const;
    void setSideways(bool sideways);

    // The blink keeps its own time: neither the game speed nor a pause touches it.
    bool isBlinking() const { return mBlinkTimeline != nullptr; }
    void setBlink(bool blink);

    // The scale at which the picture has a tile's size.
    double getOrigScaleX() const;
    double getOrigScaleY() const;

    // Face down, upright, at its own size, neither gray nor blinking.
    void reset();

    // A tween from wherever the tile is when it starts.
    std::unique_ptr<Timeline> getMoveTimeline(const HaiAnimationParam::Pose& next, double seconds, double delay = 0,
                                              Ease ease = Ease::QuadOut);

    // Puts the tile at the move's start at once.
    std::unique_ptr<Timeline> getMoveTimelineFromHaiAnimationParam(const HaiAnimationParam& move, double seconds,
                                                                   double delay = 0, Ease ease = Ease::QuadOut);

private:
    TileCode mHai;
    Texture mFace;
    Texture mBack;
    bool mIsFaceUp = false;
    std::unique_ptr<TimeLineCustom> mBlinkTimeline;
};

using HaiViewPtr = std::shared_ptr<HaiView>;
using HaiViews = std::vector<HaiViewPtr>;

// In the order of a hand: characters, circles, bamboo, winds, dragons.
void sortHais(HaiViews& hais);

// Sets the tiles' x so that, as they lie, they touch one another in a row that is centred on 0.
void chainHais(std::span<const HaiViewPtr> hais);

}  // namespace tilvane
