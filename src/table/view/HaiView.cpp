/*
 * Draws a tile by switching one image between a face and a back texture, and shows its other
 * states through brightness, rotation and visibility. `reset` brings all of these back to the
 * start but leaves the position to the caller. Moves are handed out as timelines that nothing here
 * starts. The free functions at the end order and space whole rows.
 */
#include "table/view/HaiView.h"

#include <algorithm>

#include "shell/Common.h"
#include "shell/Config.h"

namespace tilvane {
namespace {

constexpr double GRAY_BRIGHTNESS = -0.2;
constexpr double SIDEWAYS = Common::toRadians(-90);
constexpr double BLINK_INTERVAL = 0.1;

}  // namespace

HaiView::HaiView(TileCode hai)
    : Image({}),
      mHai(hai),
      mFace(Common::getTexture(getTonpuHai(hai))),
      mBack(Common::getTexture(Config::PAI_FACE_DOWN_CLIP)) {
    setPivot({mBack.width() / 2, mBack.height() / 2});
    reset();
}

void HaiView::changeHaiView(TileCode hai) {
    if (hai == mHai) return;
    mHai = hai;
    mFace = Common::getTexture(getTonpuHai(hai));
    // Sets the texture anew for the side that is up; without it a tile lying face up would go on
    // showing the old face.
    setFaceUp(mIsFaceUp);
}

void HaiView::setFaceUp(bool faceUp) {
    mIsFaceUp = faceUp;
    setTexture(faceUp ? mFace : mBack);
}

void HaiView::setGray(bool gray) {
    setBrightness(gray ? GRAY_BRIGHTNESS : 0);
}

// Holds for exactly the angle that `setSideways` sets, so a tile halfway through a turn does not
// count.
bool HaiView::isSideways() const {
    return rotation() == SIDEWAYS;
}

void HaiView::setSideways(bool sideways) {
    setRotation(sideways ? SIDEWAYS : 0);
}

void HaiView::setBlink(bool blink) {
    if (!blink) {
        mBlinkTimeline.reset();
        // The blink may stop in its hidden half, so the tile is shown again.
        setVisible(true);
    } else if (!isBlinking()) {
        // Each repeat flips the visibility. A tile that already blinks keeps its running timeline
        // and its rhythm.
        mBlinkTimeline = std::make_unique<TimeLineCustom>(
            "haiBlink", Timeline::Options{.repeat = Timeline::FOREVER, .repeatDelay = BLINK_INTERVAL});
        mBlinkTimeline->onRepeat = [this] { setVisible(!isVisible()); };
        mBlinkTimeline->startT();
    }
}

void HaiView::reset() {
    setFaceUp(false);
    setBlink(false);
    setGray(false);
    setRotation(0);
    setScale(getOrigScaleX(), getOrigScaleY());
}

double HaiView::getOrigScaleX() const {
    return Config::HAI_WIDTH / mBack.width();
}

double HaiView::getOrigScaleY() const {
    return Config::HAI_HEIGHT / mBack.height();
}

std::unique_ptr<Timeline> HaiView::getMoveTimeline(const HaiAnimationParam::Pose& next, double seconds, double delay,
                                                   Ease ease) {
    auto timeline = std::make_unique<TimeLineCustom>(std::string(getTonpuHai(mHai)));
    timeline->wait(delay).to(*this, seconds,
                             {next.position.x, next.position.y, next.scaleX, next.scaleY, next.rotation}, ease);
    return timeline;
}

std::unique_ptr<Timeline> HaiView::getMoveTimelineFromHaiAnimationParam(const HaiAnimationParam& move, double seconds,
                                                                        double delay, Ease ease) {
    // The start pose is set now, not when the delay has passed, so the tile waits there.
    setPosition(move.start.position);
    setScale(move.start.scaleX, move.start.scaleY);
    setRotation(move.start.rotation);
    return getMoveTimeline(move.end, seconds, delay, ease);
}

void sortHais(HaiViews& hais) {
    std::ranges::stable_sort(hais, {}, &HaiView::hai);
}

// The first pass finds the left edge, the second places the centres. For widths 22, 33, 22 the
// edge is -38.5 and the tiles get x -27.5, 0 and 27.5. The y is left alone.
void chainHais(std::span<const HaiViewPtr> hais) {
    double edge = 0;
    for (const auto& hai : hais) edge -= hai->width() / 2;
    for (const auto& hai : hais) {
        hai->setX(edge + hai->width() / 2);
        edge += hai->width();
    }
}

}  // namespace tilvane
