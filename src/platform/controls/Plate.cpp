/*
 * Builds a soft shadow from stacked translucent quads, one for each unit of elevation, with the
 * face on top. The layout resizes them all from the plate's area.
 */
#include "platform/controls/Plate.h"

#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double SHADOW_DEPTH = 0.26;  // where all the layers overlap
constexpr double LAYER_SPREAD = 1;
constexpr double LAYER_DROP = 0.5;

}  // namespace

Plate::Plate(Color color, double cornerRadius, int elevation) {
    // The layers' alphas add up to SHADOW_DEPTH: at elevation 3 they take 1/2, 1/3 and 1/6 of it.
    // At elevation 0 there is no layer, and so no division by zero.
    for (int layer = 1; layer <= elevation; ++layer) {
        const auto shadow = mShadows.emplace_back(emplaceChild<Quad>(0, 0, theme::SHADOW));
        shadow->setCornerRadius(cornerRadius + layer * LAYER_SPREAD);
        // The outer layers are fainter, which hides the shadow's rim.
        shadow->setAlpha(SHADOW_DEPTH * 2 * (elevation + 1 - layer) / (elevation * (elevation + 1)));
        shadow->setTouchable(false);
    }
    mFace = emplaceChild<Quad>(0, 0, color);
    mFace->setCornerRadius(cornerRadius);
}

void Plate::layout() {
    mFace->setSize(area().width, area().height);
    int layer = 0;
    for (const auto& shadow : mShadows) {
        ++layer;
        // Layer 3 reaches 3 past each side, but its drop of 1.5 makes that 1.5 at the top and 4.5
        // at the bottom.
        const Rect spread = area().inflated(layer * LAYER_SPREAD, layer * LAYER_SPREAD);
        shadow->setSize(spread.width, spread.height);
        shadow->setPosition({spread.x, spread.y + layer * LAYER_DROP});
    }
}

}  // namespace tilvane::controls
