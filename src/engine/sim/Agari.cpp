/*
 * Hands a seat's tiles and the state of the table to the evaluator and keeps a valid result as an
 * Agari. calc fills a fresh evaluator::Mahjong: convertTehai translates the hand, melds and riichi
 * state, setDoraIndicators the indicators, and convertHai each tile code on the way. All of it
 * must be in place before YHM_YakuHantei runs, as the result is then read from m_Yaku.
 */
#include "engine/sim/Agari.h"

#include <algorithm>

#include "engine/sim/Taku.h"
#include "evaluator/Mahjong.h"

namespace tilvane {
namespace {

using evaluator::TehaiData;
namespace Mah = evaluator::Mah;

// The evaluator numbers the kinds from 0, without gaps.
int convertHai(TileCode tile) {
    // The tile's position in HAI is its number, which holds only while HAI is sorted and contains
    // the tile.
    return static_cast<int>(std::ranges::lower_bound(HAI, tile) - HAI.begin());
}

void addFuro(TehaiData& tehai, const Furo& furo) {
    const int hai = convertHai(furo.mHai);
    switch (furo.mType) {
        case FuroType::Chi: tehai.AddChi(hai); break;
        case FuroType::Pon: tehai.AddPon(hai); break;
        case FuroType::Minkan:
        case FuroType::Kakan: tehai.AddMinkan(hai); break;
        case FuroType::Ankan: tehai.AddAnkan(hai); break;
        case FuroType::None: break;
    }
}

TehaiData convertTehai(const Taku& taku, const Player& player, TileCode winningTile) {
    TehaiData tehai;
    tehai.SetJikaze(static_cast<int>(taku.getZikaze(player.mIndex)));
    for (const TileCode tile : listTiles(player.mTehai)) tehai.AddClosedTile(convertHai(tile));
    // The winning tile goes in apart from the closed tiles, on a ron as on a draw.
    tehai.SetTsumohai(convertHai(winningTile));
    for (const Furo& furo : player.mFuros) addFuro(tehai, furo);

    // Index 0 means a double riichi, but the flag counts only under the riichi and ippatsu tests
    // below.
    const bool isDouble = player.mRichiIndex == 0;
    if (player.isRichi()) tehai.leechi = isDouble ? Mah::LEECHI_DOUBLEE : Mah::LEECHI_LEECHI;
    if (player.mIsIppatsu) tehai.SetLeechiIppatsu(isDouble);
    return tehai;
}

// The evaluator's slots overlap as the wall's do, so the tile that is both a dora and an ura indicator counts once.
void setDoraIndicators(evaluator::Mahjong& mahjong, const Taku& taku, bool withUra) {
    const auto show = [&](int slot) { mahjong.m_DoraIndicator[slot - Taku::DORA_SLOT] = convertHai(taku.mYama[slot]); };
    for (int i = 0; i < taku.getDoraNum(); ++i) {
        show(Taku::DORA_SLOT + i);
        if (withUra) show(Taku::URA_DORA_SLOT + i);
    }
}

}  // namespace

std::optional<Agari> Agari::calc(const Taku& taku, int index, TileCode winningTile, bool isRon) {
    if (winningTile == NO_TILE) return std::nullopt;
    const Player& player = taku.mPlayers[index];

    evaluator::Mahjong mahjong;
    mahjong.m_Tehai = convertTehai(taku, player, winningTile);
    mahjong.m_Bakaze = static_cast<int>(taku.getBakaze());
    mahjong.m_IsHaitei = taku.getRestTsumoNum() == 0;
    mahjong.m_IsRinshan = player.mIsRinsyan;
    mahjong.m_IsChankan = taku.mChankan != NO_TILE;
    // Ura indicators are passed on only for a seat in riichi.
    setDoraIndicators(mahjong, taku, player.isRichi());

    if (!mahjong.YHM_YakuHantei(isRon)) return std::nullopt;
    const evaluator::YakuData& yaku = mahjong.m_Yaku;
    // Dora add han but cannot carry a win: 3 han with 3 dora give none, while 4 han with 3 dora
    // stand on the one that is left.
    if (yaku.fan == 0 || yaku.fan == yaku.dora_num) return std::nullopt;
    return Agari(index, yaku);
}

}  // namespace tilvane
