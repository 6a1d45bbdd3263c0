/*
 * Holds the state of a round and passes it to the judgement. Init sets what lasts beyond a deal
 * and then calls Shipai, which clears the hand, the flags and the indicators.
 */
#include "evaluator/Mahjong.h"

#include "evaluator/Hantei.h"

namespace tilvane::evaluator {

using namespace Mah;

void Mahjong::Init() {
    m_Bakaze = KAZE_TON;
    m_WangpaiNum = 14;
    Shipai();
}

void Mahjong::Shipai() {
    m_Tehai.Reset();
    m_IsHaitei = m_IsRinshan = m_IsChankan = false;
    m_DoraIndicator.fill(HAI_NON);
    m_Yama.fill(HAI_COPIES);
}

bool Mahjong::YHM_YakuHantei(bool is_ron) {
    m_Tehai.is_ron = is_ron;
    // The mask keeps the wind within 0 to 3, as the yakuhai tests need.
    const auto chosen = Hantei::YakuHantei(m_Tehai, {.bakaze = m_Bakaze & 3,
                                                     .is_haitei = m_IsHaitei,
                                                     .is_rinshan = m_IsRinshan,
                                                     .is_chankan = m_IsChankan,
                                                     .doraIndicators = m_DoraIndicator});
    // Without a winning form m_Yaku keeps its earlier contents, so it may be read only after a
    // true.
    if (chosen) m_Yaku = *chosen;
    return chosen.has_value();
}

}  // namespace tilvane::evaluator
