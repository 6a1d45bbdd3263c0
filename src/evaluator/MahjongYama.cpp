/*
 * Moves tiles between the simulated wall, a count for each kind, and the hand or the indicator
 * slots. Named draws and swaps go through GetHaiFromYama2, which takes a tile only if the wall has
 * one, while a meld is checked and taken as a whole.
 */
#include <algorithm>
#include <functional>
#include <numeric>

#include "evaluator/Mahjong.h"

namespace tilvane::evaluator {

using namespace Mah;

namespace {

int CountTiles(const Histogram& hist) {
    return std::accumulate(hist.begin(), hist.end(), 0);
}

}  // namespace

int Mahjong::NokoriNum() const {
    return CountTiles(m_Yama) - m_WangpaiNum;
}

int Mahjong::GetHaiFromYama(unsigned random) {
    const int tiles = CountTiles(m_Yama);
    // The dead wall is a number of tiles, not particular ones. This test also keeps the remainder
    // below from dividing by zero.
    if (tiles == 0 || tiles <= m_WangpaiNum) return HAI_NON;

    int hai = HAI_1WAN;
    // Walks the kinds as if their tiles lay in a row, passing over empty ones. With counts 4, 4, 4
    // and place 9 it subtracts 4 twice and stops at the third kind with 1 left.
    for (unsigned place = random % static_cast<unsigned>(tiles); place >= m_Yama[hai]; ++hai) place -= m_Yama[hai];
    --m_Yama[hai];
    return hai;
}

bool Mahjong::GetHaiFromYama2(int hai) {
    if (!is_hai(hai) || m_Yama[hai] == 0) return false;
    --m_Yama[hai];
    return true;
}

void Mahjong::YHM_Leepai() {
    std::ranges::sort(std::span(m_Tehai.tehai).first(m_Tehai.ClosedTiles().size()));
}

bool Mahjong::YHM_Tsumo(int hai) {
    if (ClosedRoom() > 0) return GetHaiFromYama2(hai) && m_Tehai.AddClosedTile(hai);
    return !m_Tehai.HasTsumohai() && SwapWithYama(m_Tehai.tehai[TehaiData::TSUMO_SLOT], hai);
}

bool Mahjong::YHM_Nurikae(int hai, int tehai_index) {
    const bool isHeld = tehai_index == TehaiData::TSUMO_SLOT
                            ? m_Tehai.HasTsumohai()
                            : tehai_index >= 0 && tehai_index < std::ssize(m_Tehai.ClosedTiles());
    return isHeld && SwapWithYama(m_Tehai.tehai[tehai_index], hai);
}

bool Mahjong::YHM_SetDoraIndicator(int index, int hai) {
    return index >= 0 && index < DORA_MAX && SwapWithYama(m_DoraIndicator[index], hai);
}

int Mahjong::ClosedRoom() const {
    // A meld takes up three closed places, even a kan of four tiles. With one pon and 8 closed
    // tiles, 13 - 3 - 8 leaves room for 2.
    return TehaiData::CLOSED_MAX - 3 * m_Tehai.NakihaiNum() - static_cast<int>(m_Tehai.ClosedTiles().size());
}

bool Mahjong::MakeMeld(NakihaiData meld) {
    Histogram needed{};
    AddMeldTiles(needed, meld);
    // Four melds leave room for 1 at most, so a fifth is refused here, before its tiles leave the
    // wall.
    if (!meld.IsValid() || ClosedRoom() < 3 || !std::ranges::equal(needed, m_Yama, std::less_equal{})) return false;

    std::ranges::transform(m_Yama, needed, m_Yama.begin(), std::minus<Histogram::value_type>{});
    m_Tehai.AddNakihai(meld);
    return true;
}

bool Mahjong::SwapWithYama(int& slot, int hai) {
    if (!GetHaiFromYama2(hai)) return false;
    // The old tile returns only after the new one is taken, so a tile cannot be swapped for itself
    // when the wall has no other copy.
    if (is_hai(slot)) ++m_Yama[slot];
    slot = hai;
    return true;
}

}  // namespace tilvane::evaluator
