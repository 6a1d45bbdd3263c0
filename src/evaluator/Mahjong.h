#pragma once

#include <array>

#include "evaluator/Histogram.h"
#include "evaluator/Mah.h"
#include "evaluator/TehaiData.h"
#include "evaluator/YakuData.h"

namespace tilvane::evaluator {

// The door into hand evaluation. Its owner (the engine's scoring adapter) calls Init, fills in the hand and the
// table's state, calls YHM_YakuHantei and reads m_Yaku. A hand can also be built from a simulated wall, which refuses
// a fifth copy of a tile.
class Mahjong {
public:
    TehaiData m_Tehai;
    int m_Bakaze = Mah::KAZE_TON;
    bool m_IsHaitei = false;
    bool m_IsRinshan = false;
    bool m_IsChankan = false;
    std::array<int, Mah::DORA_MAX> m_DoraIndicator{};  // dora and ura alike; HAI_NON in an empty slot

    YakuData m_Yaku;  // the chosen reading of the last judgement that found one

    Mahjong() { Init(); }

    // East round, a dead wall of 14, then Shipai.
    void Init();
    // Empties the hand and the indicator slots, clears the three flags and fills the wall.
    void Shipai();

    void YHM_SetBakaze(int kaze) { m_Bakaze = kaze & 3; }

    // Whether the hand has a reading; one without yaku counts.
    bool YHM_YakuHantei(bool is_ron);

    // The simulated wall. An operation that answers false or HAI_NON has changed nothing.
    int NokoriNum() const;
    void SetWangpaiNum(int count) { m_WangpaiNum = count; }
    // Draws the tile that the caller's random number picks, unless only the dead wall is left.
    int GetHaiFromYama(unsigned random);
    bool GetHaiFromYama2(int hai);
    void YHM_Leepai();
    // Draws this tile: into the closed tiles while they have room, then as the winning tile.
    bool YHM_Tsumo(int hai);
    // Swaps the held tile in this slot for one from the wall.
    bool YHM_Nurikae(int hai, int tehai_index);
    bool YHM_MakeChi(int lowest) { return MakeMeld({Mah::NAKI_CHI, lowest}); }
    bool YHM_MakePon(int hai) { return MakeMeld({Mah::NAKI_PON, hai}); }
    bool YHM_MakeMinkan(int hai) { return MakeMeld({Mah::NAKI_MINKAN, hai}); }
    bool YHM_MakeAnkan(int hai) { return MakeMeld({Mah::NAKI_ANKAN, hai}); }
    // The slot's old tile goes back into the wall.
    bool YHM_SetDoraIndicator(int index, int hai);

private:
    int ClosedRoom() const;
    bool MakeMeld(NakihaiData meld);
    bool SwapWithYama(int& slot, int hai);

    int m_WangpaiNum = 0;
    Histogram m_Yama{};
};

}  // namespace tilvane::evaluator
