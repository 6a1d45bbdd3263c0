/*
 * Scales the layer so that it is at least 430 units high: an area of 800 by 344 gives scale 0.8
 * and a width of 1000.
 */
#include "table/view/GameLayer.h"

#include <algorithm>

namespace tilvane {
namespace {

constexpr double MIN_TABLE_HEIGHT = 430;

}  // namespace

void GameLayer::fit(const Rect& gameArea) {
    mHeight = std::max(gameArea.height, MIN_TABLE_HEIGHT);
    const double scale = gameArea.height / mHeight;
    mWidth = gameArea.width / scale;
    setScale(scale);
}

}  // namespace tilvane
