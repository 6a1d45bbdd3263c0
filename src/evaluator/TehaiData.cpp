/*
 * Checks a hand before judgement and keeps its closed tiles, riichi state and melds consistent
 * while it is filled.
 */
#include "evaluator/TehaiData.h"

#include <algorithm>

#include "evaluator/Histogram.h"

namespace tilvane::evaluator {

using namespace Mah;

bool TehaiData::IsValid() const {
    // The copies are counted last, once every tile and meld code has proved to be in range.
    return IsComplete() && std::ranges::all_of(ClosedTiles(), is_hai) &&
           std::ranges::all_of(nakihai, &NakihaiData::IsValid) && jikaze >= KAZE_TON && jikaze <= KAZE_PEI &&
           std::ranges::max(MakeFullHistogram(*this)) <= HAI_COPIES;
}

std::span<const int> TehaiData::ClosedTiles() const {
    // The clamp keeps the span inside the array whatever tehai_num holds, and leaves out slot 13,
    // the winning tile.
    return {tehai.data(), static_cast<std::size_t>(std::clamp(tehai_num, 0, CLOSED_MAX))};
}

bool TehaiData::AddClosedTile(int hai) {
    if (tehai_num < 0 || tehai_num >= CLOSED_MAX) return false;
    tehai[tehai_num++] = hai;
    return true;
}

void TehaiData::SetLeechiIppatsu(bool bDouble) {
    leechi = bDouble ? LEECHI_DOUBLEE_IPPATSU : LEECHI_LEECHI_IPPATSU;
}

void TehaiData::DropIppatsu() {
    if (leechi == LEECHI_LEECHI_IPPATSU) leechi = LEECHI_LEECHI;
    if (leechi == LEECHI_DOUBLEE_IPPATSU) leechi = LEECHI_DOUBLEE;
}

void TehaiData::AddNakihai(NakihaiData meld) {
    if (nakihai.full()) return;
    nakihai.push_back(meld);
    // A closed kan leaves the hand closed.
    if (!meld.isAnkan()) is_menzen = false;
}

}  // namespace tilvane::evaluator
