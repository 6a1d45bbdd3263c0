/*
 * Keeps a pond's discards in order and lays all of them out again after each one added or removed.
 * The tiles sit in the inner container `mRows`, so a crowded pond can shrink without a change to
 * the view's own scale. The row limit outlives `reset`.
 */
#include "table/view/KawaView.h"

#include <algorithm>

#include "shell/Config.h"

namespace tilvane {
namespace {

using Config::HAI_HEIGHT;
using Config::HAI_WIDTH;

constexpr int COLUMNS = 6;
constexpr int MAX_RUN_ON = 2;

}  // namespace

KawaView::KawaView() : mRows(emplaceChild<Container>()) {
    // Shrinking leaves the edge that faces the centre where it is.
    const Point innerEdge = {0, -HAI_HEIGHT / 2};
    mRows->setPivot(innerEdge);
    mRows->setPosition(innerEdge);
}

void KawaView::addHai(const HaiViewPtr& hai, bool isRichi) {
    // Has to come before the tile is added, since the mark is the pond's present size.
    if (isRichi) setRichiIndexNextHai();
    hai->setFaceUp(true);
    hai->setGray(false);
    mHais.push_back(hai);
    mRows->addChildAt(hai, 0);
    calcLayout();
}

HaiViewPtr KawaView::removeLastHai() {
    HaiViewPtr hai = getLastHai();
    if (!hai) return nullptr;
    mHais.pop_back();
    hai->removeFromParent();
    calcLayout();
    return hai;
}

HaiViewPtr KawaView::getLastHai() const {
    return mHais.empty() ? nullptr : mHais.back();
}

void KawaView::test() {
    reset();
    for (int i = 0; i < 14; ++i) addHai(std::make_shared<HaiView>(parseTile("2s").value()), i == 2);
}

void KawaView::reset() {
    mRichiIndex.reset();
    mHais.clear();
    mRows->removeChildren();
}

void KawaView::calcLayout() {
    const int count = static_cast<int>(mHais.size());
    // With a limit of 3, up to 20 tiles stay in three rows; 21 need four, at scale 0.75.
    const int rows = count <= mRowLimit * COLUMNS + MAX_RUN_ON ? mRowLimit : (count + COLUMNS - 1) / COLUMNS;
    mRows->setScale(static_cast<double>(mRowLimit) / rows);

    double edge = 0;
    for (int i = 0; i < count; ++i) {
        HaiView& hai = *mHais[i];
        // Tiles beyond the last full row run on in it: of 20 tiles, numbers 19 and 20 stay in the
        // third row.
        const int row = std::min(i / COLUMNS, rows - 1);
        // Only a row's first tile resets the edge, to -66; a sideways tile thus pushes the later
        // ones right.
        if (i == row * COLUMNS) edge = -COLUMNS * HAI_WIDTH / 2;
        hai.setSideways(mRichiIndex == static_cast<std::size_t>(i));
        hai.setPosition({edge + hai.width() / 2, row * HAI_HEIGHT + (hai.isSideways() ? 0.2 * HAI_WIDTH : 0)});
        edge += hai.width();
    }
}

}  // namespace tilvane
