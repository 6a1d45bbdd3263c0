/*
 * Draws two nested quads and shows progress by scaling the inner one's width.
 */
#include "app/startup/ProgressBar.h"

#include <algorithm>

namespace tilvane {

ProgressBar::ProgressBar(double width, double height) {
    const double radius = 0.2 * height;

    const auto background = emplaceChild<Quad>(width, height, 0x555555);
    background->setCornerRadius(radius);
    background->setAlpha(0.5);

    // At 175 by 20 the radius is 4, so the fill is 167 by 12.
    mBar = emplaceChild<Quad>(width - 2 * radius, height - 2 * radius, 0x00EEEE);
    mBar->setGradient(0x00EEEE, 0x00AAAA);
    mBar->setPosition({radius, radius});
    setRatio(0);
}

void ProgressBar::setRatio(double ratio) {
    mBar->setScale(std::clamp(ratio, 0.0, 1.0), 1);
}

}  // namespace tilvane
