/*
 * Turns a hand and one way of splitting its closed part into a reading with four sets.
 */
#include "evaluator/YakuData.h"

#include <algorithm>

namespace tilvane::evaluator {

using namespace Mah;

YakuData YakuData::Create(const TehaiData& tehai, const AgariForm& agari) {
    YakuData yaku;
    // One pon with a form of one triplet and two runs passes, as 1 + 1 + 2 = 4.
    if (tehai.NakihaiNum() + agari.KotsuNum() + agari.ShuntsuNum() != MENTSU_MAX) return yaku;

    yaku.jikaze = tehai.jikaze;
    yaku.is_ron = tehai.is_ron;
    yaku.is_menzen = tehai.is_menzen;
    yaku.atama = agari.atama;
    // The cast needs Naki and Mentsu to give each kind of meld the same number.
    for (const NakihaiData& meld : tehai.nakihai) yaku.mentsu.push_back({static_cast<Mentsu>(meld.type), meld.hai});
    for (const int hai : agari.kotsu) yaku.mentsu.push_back({MENTSU_ANKO, hai});
    for (const int hai : agari.shuntsu) yaku.mentsu.push_back({MENTSU_ANSHUN, hai});
    return yaku;
}

void YakuData::DeleteYaku(Yaku yaku) {
    auto* const entry = std::ranges::find(yaku_list, yaku);
    if (entry != yaku_list.end()) yaku_list.erase(entry);
}

}  // namespace tilvane::evaluator
