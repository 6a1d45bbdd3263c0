#pragma once

#include <array>
#include <span>

#include "evaluator/FixedList.h"
#include "evaluator/Mah.h"
#include "evaluator/NakihaiData.h"

namespace tilvane::evaluator {

// The hand to judge: closed tiles, winning tile, melds, seat wind and riichi.
// The Mahjong facade owns one, and its caller fills it before each judgement.
struct TehaiData {
    static constexpr int CLOSED_MAX = 13;
    static constexpr int TSUMO_SLOT = 13;

    bool is_menzen = true;
    bool is_ron = false;
    int jikaze = Mah::KAZE_TON;
    int tehai_num = 0;
    Mah::Leechi leechi = Mah::LEECHI_NON;
    // The first tehai_num slots are the closed tiles; the last slot is the winning tile, drawn or discarded.
    std::array<int, CLOSED_MAX + 1> tehai = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Mah::HAI_NON};
    FixedList<NakihaiData, Mah::MENTSU_MAX> nakihai;

    void Reset() { *this = {}; }

    // The tiles number exactly those of a winning hand with these melds.
    bool IsComplete() const { return tehai_num == CLOSED_MAX - 3 * NakihaiNum() && HasTsumohai(); }
    // Complete, with every code in range and no fifth copy of a tile.
    bool IsValid() const;

    std::span<const int> ClosedTiles() const;
    // False, and nothing added, when thirteen tiles are held already.
    bool AddClosedTile(int hai);

    int Tsumohai() const { return tehai[TSUMO_SLOT]; }
    bool HasTsumohai() const { return Mah::is_hai(Tsumohai()); }
    void SetTsumohai(int hai) { tehai[TSUMO_SLOT] = hai; }

    void SetJikaze(int kaze) { jikaze = kaze & 3; }

    bool IsLeechied() const { return leechi != Mah::LEECHI_NON; }
    void SetLeechiIppatsu(bool bDouble = false);
    void DropIppatsu();

    // A fifth meld is not added.
    int NakihaiNum() const { return static_cast<int>(nakihai.size()); }
    void AddNakihai(NakihaiData meld);
    void AddChi(int lowest) { AddNakihai({Mah::NAKI_CHI, lowest}); }
    void AddPon(int hai) { AddNakihai({Mah::NAKI_PON, hai}); }
    void AddMinkan(int hai) { AddNakihai({Mah::NAKI_MINKAN, hai}); }
    void AddAnkan(int hai) { AddNakihai({Mah::NAKI_ANKAN, hai}); }
};

}  // namespace tilvane::evaluator
