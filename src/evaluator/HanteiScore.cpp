/*
 * Turns the yaku of a reading into han, fu and points. SearchAndAddYaku must have run first, since
 * the sums here read its yaku list, yakuhai count and pinfu flag. CalcScoreFromYakuData comes
 * last, because it needs both fan and fu. CountDora stands apart and looks only at the tiles.
 */
#include "evaluator/HanteiScore.h"

#include "evaluator/Histogram.h"

namespace tilvane::evaluator::Hantei {

using namespace Mah;

namespace {

constexpr int YAKUMAN_FAN = 13;
constexpr int MANGAN_FAN = 5;
constexpr int CHITOI_FU = 25;

// The factors multiply: an open triplet of simples is worth 2, a closed kan of terminals or
// honours 2 * 2 * 4 * 2 = 32.
int SetFu(const MentsuData& set) {
    if (set.isShuntsu()) return 0;
    int fu = 2;
    if (set.isAnko() || set.isAnkan()) fu *= 2;
    if (set.isAnkan() || set.isMinkan()) fu *= 4;
    if (is_19jihai(set.hai)) fu *= 2;
    return fu;
}

// House rule: a tsumo is counted both in the base and in the wait, and a drawn single wait counts a yakuhai pair again.
void CalcOrdinaryFu(YakuData& yaku, int bakaze) {
    const int tsumoFu = yaku.is_ron ? 0 : 2;
    const int pairFu = is_yakuhai(yaku.atama, bakaze, yaku.jikaze) ? 2 : 0;
    const bool isTanki = yaku.machi_type == MACHI_TANKI;
    const bool isNarrow = isTanki || yaku.machi_type == MACHI_KANCHAN || yaku.machi_type == MACHI_PENCHAN;

    yaku.base_fu = (yaku.is_menzen && yaku.is_ron ? 30 : 20) + tsumoFu;
    yaku.mentsh_fu = pairFu;
    for (const MentsuData& set : yaku.mentsu) yaku.mentsh_fu += SetFu(set);
    yaku.machi_fu = (isNarrow ? 2 : 0) + tsumoFu + (isTanki && !yaku.is_ron ? pairFu : 0);
}

int DoraOf(int indicator) {
    if (indicator == HAI_PEI) return HAI_TON;
    if (indicator == HAI_CHUN) return HAI_HAKU;
    // A nine wraps to the one of its suit: 9 pin is 17, and 17 - 8 = 9 is 1 pin.
    if (is_suujihai(indicator) && RankOf(indicator) == 8) return indicator - 8;
    return indicator + 1;
}

}  // namespace

void SumYakuFan(YakuData& yaku) {
    yaku.fan_list.clear();
    // Yakuhai are not in yaku_list, so their han enter here, one for each.
    yaku.fan = yaku.yakuhai_num;
    for (const Yaku id : yaku.yaku_list) {
        const int fan = GetYakuFan(id, yaku.is_menzen);
        yaku.fan_list.push_back(fan);
        yaku.fan += fan;
    }
}

void CalcFu(YakuData& yaku, int bakaze) {
    if (yaku.is_chitoi_form) {
        yaku.base_fu = CHITOI_FU;
    } else if (yaku.has_pinfu) {
        yaku.base_fu = yaku.is_ron ? 30 : 20;
    } else {
        CalcOrdinaryFu(yaku, bakaze);
    }
    // Only the ordinary branch writes the set and wait parts; the other two rely on the reading to
    // bring them in as zero.
    yaku.fu = yaku.base_fu + yaku.mentsh_fu + yaku.machi_fu;
}

int CalcScoreFromYakuData(const YakuData& yaku) {
    // Fu must be filled even for a yakuman, because GetScore gives 0 below 20 fu.
    if (yaku.yakuman_num > 0) return yaku.yakuman_num * GetScore(YAKUMAN_FAN, yaku.fu, yaku.IsOya());
    // The tables have no 25-fu column; twice the fu at one han less is worth the same.
    if (yaku.is_chitoi_form && yaku.fan < MANGAN_FAN) return GetScore(yaku.fan - 1, 2 * CHITOI_FU, yaku.IsOya());
    return GetScore(yaku.fan, yaku.fu, yaku.IsOya());
}

int CountDora(const TehaiData& tehai, std::span<const int> doraIndicators) {
    const Histogram held = MakeFullHistogram(tehai);
    int dora = 0;
    for (const int indicator : doraIndicators) {
        // Empty indicator slots are skipped. Two equal indicators count the same tiles twice.
        if (is_hai(indicator)) dora += held[DoraOf(indicator)];
    }
    return dora;
}

}  // namespace tilvane::evaluator::Hantei
