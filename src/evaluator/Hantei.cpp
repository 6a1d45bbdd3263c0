#include "evaluator/Hantei.h"

#include <algorithm>
#include <tuple>

#include "evaluator/HanteiForms.h"
#include "evaluator/HanteiScore.h"
#include "evaluator/HanteiYaku.h"

namespace tilvane::evaluator::Hantei {

using namespace Mah;

namespace {

bool IsInRange(const Situation& situation) {
    return situation.bakaze >= KAZE_TON && situation.bakaze <= KAZE_PEI &&
           std::ranges::all_of(situation.doraIndicators, [](int slot) { return slot < HAI_KINDS; });
}

// A triplet completed with another player's discard counts as open.
void OpenRonTriplet(YakuData& yaku, int agariHai) {
    if (!yaku.is_ron || yaku.machi_type != MACHI_SHANPON) return;
    for (MentsuData& set : yaku.mentsu) {
        if (set.isAnko() && set.hai == agariHai) set.type = MENTSU_MINKO;
    }
}

// Value goes before han, and of equal readings the first stays.
std::optional<YakuData> ChooseReading(const TehaiData& tehai, const Situation& situation) {
    std::optional<YakuData> best;
    const auto consider = [&](YakuData& yaku) {
        OpenRonTriplet(yaku, tehai.Tsumohai());
        SearchAndAddYaku(yaku, tehai, situation);
        SumYakuFan(yaku);
        CalcFu(yaku, situation.bakaze);
        yaku.score = CalcScoreFromYakuData(yaku);
        if (!best || std::tie(yaku.score, yaku.fan) > std::tie(best->score, best->fan)) best = yaku;
    };

    if (auto kokushi = KokushiHanteiRoutine(tehai)) consider(*kokushi);
    if (auto chitoi = ChitoiHanteiRoutine(tehai)) consider(*chitoi);
    for (const AgariForm& form : MakeAgariList(tehai)) {
        for (const Machi machi : MakeMachiList(form, tehai.Tsumohai())) {
            YakuData yaku = YakuData::Create(tehai, form);
            yaku.machi_type = machi;
            consider(yaku);
        }
    }
    return best;
}

void AddDora(YakuData& yaku, int dora) {
    yaku.dora_num = dora;
    yaku.fan += dora;
    // The tables give 1 han 20 fu no value, and a win must pay.
    if (yaku.fan == 1 && yaku.fu == 20) yaku.fu = yaku.base_fu = 30;
    yaku.score = CalcScoreFromYakuData(yaku);
}

}  // namespace

std::optional<YakuData> YakuHantei(const TehaiData& tehai, const Situation& situation) {
    if (!tehai.IsValid() || !IsInRange(situation)) return std::nullopt;

    // House rule: the reading is chosen before dora are counted.
    std::optional<YakuData> chosen = ChooseReading(tehai, situation);
    if (chosen && chosen->yakuman_num == 0) AddDora(*chosen, CountDora(tehai, situation.doraIndicators));
    return chosen;
}

}  // namespace tilvane::evaluator::Hantei
