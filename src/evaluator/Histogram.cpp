/*
 * Counts a hand by tile code, first the closed part alone, then with its melds added on top.
 */
#include "evaluator/Histogram.h"

namespace tilvane::evaluator {

using namespace Mah;

Histogram MakeHistogram(const TehaiData& tehai) {
    Histogram hist{};
    for (const int hai : tehai.ClosedTiles()) {
        if (is_hai(hai)) ++hist[hai];
    }
    if (tehai.HasTsumohai()) ++hist[tehai.Tsumohai()];
    return hist;
}

void AddMeldTiles(Histogram& hist, const NakihaiData& meld) {
    if (!meld.IsValid()) return;
    const int tiles = meld.isChi() || meld.isPon() ? 3 : 4;
    // A chi is stored by its lowest tile and spreads over three codes; a pon or kan puts three or
    // four on one.
    for (int i = 0; i < tiles; ++i) ++hist[meld.isChi() ? meld.hai + i : meld.hai];
}

Histogram MakeFullHistogram(const TehaiData& tehai) {
    Histogram hist = MakeHistogram(tehai);
    for (const NakihaiData& meld : tehai.nakihai) AddMeldTiles(hist, meld);
    return hist;
}

}  // namespace tilvane::evaluator
