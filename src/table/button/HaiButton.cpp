/*
 * Builds a meld as face-up tiles, sorted and chained, over a plate.
 */
#include "table/button/HaiButton.h"

#include "platform/display/Quad.h"
#include "shell/Common.h"
#include "table/view/HaiView.h"

namespace tilvane {

HaiButton::HaiButton(std::span<const TileCode> hais) {
    HaiViews views;
    for (const TileCode hai : hais) views.emplace_back(emplaceChild<HaiView>(hai))->setFaceUp(true);
    sortHais(views);
    chainHais(views);

    // Made after the tiles because its size is 1.2 times what they span; index 0 puts it behind
    // them.
    const auto plate = std::make_shared<Quad>(1.2 * width(), 1.2 * height(), 0x000000);
    plate->setCornerRadius(5);
    Common::setPivot(*plate);
    addChildAt(plate, 0);
    setScale(0.8);
}

}  // namespace tilvane
