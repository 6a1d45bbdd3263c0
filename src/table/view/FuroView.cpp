/*
 * Takes tile views over into one meld and lays them out. The constructor and `addKakanHai` pass
 * each tile through `addHai`, which wipes its former look, and then run `calcLayout`, which turns
 * tiles by meld type and calling seat before it sets their places.
 */
#include "table/view/FuroView.h"

#include <algorithm>

#include "shell/Config.h"

namespace tilvane {
namespace {

using Config::HAI_WIDTH;

// Picks by place in the row, not by which tile was called: in a row of four, Toimen gives the
// second, ShimoTya the fourth, and the other seats the first. The row must not be empty.
HaiView& calledHai(std::span<const HaiViewPtr> row, SeatPos from) {
    switch (from) {
        case SeatPos::ShimoTya: return *row.back();
        case SeatPos::Toimen: return *row[row.size() > 1 ? 1 : 0];
        default: return *row.front();
    }
}

}  // namespace

FuroView::FuroView(FuroType type, SeatPos from, const HaiViews& hais) : mType(type), mPos(from) {
    for (const auto& hai : hais) addHai(hai);
    calcLayout();
}

bool FuroView::isMatch(FuroType type, std::span<const TileCode> hais) const {
    return mType == type && std::ranges::equal(mHais, hais, {}, &HaiView::hai);
}

void FuroView::addKakanHai(const HaiViewPtr& hai) {
    mType = FuroType::Kakan;
    addHai(hai);
    calcLayout();
}

HaiViewPtr FuroView::getChankanHai(TileCode hai) const {
    const bool isAdded = mType == FuroType::Kakan && !mHais.empty() && mHais.back()->hai() == hai;
    return isAdded ? mHais.back() : nullptr;
}

void FuroView::addHai(const HaiViewPtr& hai) {
    hai->setGray(false);
    hai->setFaceUp(true);
    hai->setSideways(false);
    hai->setY(0);
    mHais.push_back(hai);
    addChild(hai);
}

void FuroView::calcLayout() {
    // The fourth tile of an added kan stays out of the row, so the three of the pon keep their
    // places.
    const bool hasAddedHai = mType == FuroType::Kakan && mHais.size() == 4;
    const auto row = std::span(mHais).first(hasAddedHai ? 3 : mHais.size());
    if (row.empty()) return;

    if (mType == FuroType::Ankan) {
        row.front()->setFaceUp(false);
        row.back()->setFaceUp(false);
        chainHais(row);
        return;
    }

    HaiView& called = calledHai(row, mPos);
    called.setSideways(true);
    called.setY(0.2 * HAI_WIDTH);
    // Must follow the turning, because chaining goes by each tile's width as it lies.
    chainHais(row);
    if (hasAddedHai) {
        mHais.back()->setSideways(true);
        mHais.back()->setPosition({called.x(), called.y() - HAI_WIDTH});
    }
}

}  // namespace tilvane
