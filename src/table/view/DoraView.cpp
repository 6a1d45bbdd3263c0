/*
 * Shows two rows of indicator tiles. reset lays both face down, setDora turns up the omote row and
 * only prepares the ura row, and setUraDoraVisible later turns up the prepared slots.
 */
#include "table/view/DoraView.h"

#include <algorithm>

#include "shell/Common.h"
#include "shell/Config.h"

namespace tilvane {
namespace {

constexpr int SLOT_NUM = 5;

void layFaceDown(const HaiViews& row, double y) {
    for (const auto& hai : row) {
        hai->setY(y);
        hai->setRotation(Common::toRadians(180));
        hai->setFaceUp(false);
    }
}

// Answers the slots that were given an indicator.
std::span<const HaiViewPtr> setIndicators(const HaiViews& row, const std::vector<TileCode>& doraList) {
    // Entries beyond the five slots are dropped, and slots beyond the list are left as they were.
    const auto used = std::span(row).first(std::min(row.size(), doraList.size()));
    for (std::size_t i = 0; i < used.size(); ++i) used[i]->changeHaiView(DoraView::indicatorOf(doraList[i]));
    return used;
}

void turnUp(std::span<const HaiViewPtr> hais, double y) {
    for (const auto& hai : hais) {
        hai->setY(y);
        hai->setRotation(0);
        hai->setFaceUp(true);
    }
}

}  // namespace

DoraView::DoraView() : mUraDoraHais(createRow()), mOmoteDoraHais(createRow()) {
    reset();
}

HaiViews DoraView::createRow() {
    HaiViews row(SLOT_NUM);
    for (auto& hai : row) hai = emplaceChild<HaiView>(TILE_WHITE);
    chainHais(row);
    return row;
}

TileCode DoraView::indicatorOf(TileCode dora) {
    // Steps back to the tile before the dora: a 5 is indicated by the 4, a 1 by the 9 (+8). Honour
    // codes go in twos, and the two cases that wrap round must be tested before that step.
    if (dora == TILE_EAST) return windTile(Wind::North);
    if (dora == TILE_WHITE) return HAI.back();
    if (isHonour(dora)) return dora - 2;
    return tileRank(dora) == 1 ? dora + 8 : dora - 1;
}

void DoraView::reset() {
    // This is a view into mUraDoraHais; emptied, it keeps a reveal from turning up the last hand's
    // slots.
    mUraDoraInPlay = {};
    layFaceDown(mOmoteDoraHais, 0);
    layFaceDown(mUraDoraHais, 0.25 * Config::HAI_HEIGHT);
}

void DoraView::setDora(const DoraData& dora) {
    turnUp(setIndicators(mOmoteDoraHais, dora.omoteDoraList), 0);
    mUraDoraInPlay = setIndicators(mUraDoraHais, dora.uraDoraList);
}

void DoraView::setUraDoraVisible() {
    turnUp(mUraDoraInPlay, Config::HAI_HEIGHT);
}

}  // namespace tilvane
