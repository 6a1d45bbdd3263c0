/*
 * Supplies the rule store with its table of keys and defaults and with its own text for an unknown
 * key. The constructor hands the table to a single record, and reading, writing and printing are
 * then done by IntegerStore.
 */
#include "engine/store/Rule.h"

#include "base/GetText.h"

namespace tilvane {
namespace {

// This table decides which rules exist: a key missing here is refused by set(), so a new constant
// in the class needs a row too. The leading rows start at 1, the next ones at 0, and the last four
// hold numbers. A default changed here does not reach a store that already holds the key until
// reset() is called. No row gives a list length, so an index is ignored.
constexpr IntegerRecord::Field DEFAULTS[] = {
    {Rule::ENABLE_8GIRI, 1},
    {Rule::ENABLE_KAI_8GIRI, 1},
    {Rule::ENABLE_11BACK, 1},
    {Rule::ENABLE_KAI11BACK, 1},
    {Rule::ENABLE_SKIP5, 1},
    {Rule::ENABLE_KAIDAN_SKIP5, 1},
    {Rule::ENABLE_WATA7, 1},
    {Rule::ENABLE_KAI_WATA7, 1},
    {Rule::ENABLE_WATA_7M, 1},
    {Rule::ENABLE_SUTE10, 1},
    {Rule::ENABLE_KAI_SUTE10, 1},
    {Rule::ENABLE_SUTE10M, 1},
    {Rule::ENABLE_REV9, 1},
    {Rule::ENABLE_KAIDAN_REV9, 1},
    {Rule::ENABLE_KAKUMEI, 1},
    {Rule::ENABLE_KAIDAN_KAKUMEI, 1},
    {Rule::ENABLE_KAKU_KUDETA_G6, 1},
    {Rule::ENABLE_KAI, 1},
    {Rule::ENABLE_KAIDAN_MRDA, 1},
    {Rule::ENABLE_SB_SUIT, 1},
    {Rule::ENABLE_SBR_SUUJI, 1},
    {Rule::ENABLE_SBR_SUIT_KATA, 1},
    {Rule::ENABLE_SBR_SUIT_RYOU, 1},
    {Rule::ENABLE_SBR_TOTYU, 1},
    {Rule::ENABLE_SB_RON_SBR, 1},
    {Rule::ENABLE_2KA, 1},
    {Rule::ENABLE_KAIDAN_2KA, 1},
    {Rule::ENABLE_KAKUMEI11BACK_2KA, 1},
    {Rule::ENABLE_KAIDAN_KAKUMEI11BACK_2KA, 1},
    {Rule::ENABLE_KAKUMEI_3KA, 1},
    {Rule::ENABLE_KAIDAN_KAKUMEI_3KA, 1},
    {Rule::ENABLE_11BACK_3KA, 1},
    {Rule::ENABLE_KAIDAN11BACK_3KA, 1},
    {Rule::ENABLE_JOKER_KA, 1},
    {Rule::ENABLE_KAIDAN_JOKER_KA, 1},
    {Rule::ENABLE_WATA_7MKA, 1},
    {Rule::ENABLE_SUTE10MKA, 1},
    {Rule::ENABLE_EQ_NUM_CJ, 1},
    {Rule::ENABLE_KAI_CJ, 1},
    {Rule::ENABLE_KAKUMEI_CJ, 1},
    {Rule::ENABLE_SUNA_CJ, 1},
    {Rule::ENABLE_99SYA_CJ, 1},
    {Rule::ENABLE_6KUBI_CJ, 1},
    {Rule::ENABLE_8GIRI_4DOME_CJ, 1},
    {Rule::ENABLE_SKIP13, 0},
    {Rule::ENABLE_KAIDAN_SKIP13, 0},
    {Rule::ENABLE_REV12, 0},
    {Rule::ENABLE_KAIDAN_REV12, 0},
    {Rule::ENABLE_KAKU_KUDETA, 0},
    {Rule::ENABLE_KAKU_KU_OMEN, 0},
    {Rule::ENABLE_KAKU_KU73, 0},
    {Rule::LEVEL_KAIDAN, 0},
    {Rule::ENABLE_KAIDAN_EMP, 0},
    {Rule::ENABLE_8GIRI_KA, 0},
    {Rule::ENABLE_KAI_8GIRI_KA, 0},
    {Rule::ENABLE_11BACK_KA, 0},
    {Rule::ENABLE_KAI11KA, 0},
    {Rule::ENABLE_WATA_7KA, 0},
    {Rule::ENABLE_KAI_WATA_7KA, 0},
    {Rule::ENABLE_SUTE10KA, 0},
    {Rule::ENABLE_KAI_SUTE10KA, 0},
    {Rule::ENABLE_GAESHI_S_3KA, 0},
    {Rule::ENABLE_SUNA, 0},
    {Rule::ENABLE_99SYA, 0},
    {Rule::ENABLE_6KUBI, 0},
    {Rule::ENABLE_GAESHI_S3, 0},
    {Rule::ENABLE_8GIRI_4DOME, 0},
    {Rule::ENABLE_PASS_FIRST, 0},
    {Rule::ENABLE_AGARI_NAGASHI, 0},
    {Rule::SBR_NUM, 2},
    {Rule::JOKER_NUM, 2},
    {Rule::KAI_NUM, 3},
    {Rule::START, 3},
};

}  // namespace

// The record keeps a span over DEFAULTS, not a copy, so the table must have static lifetime. Being
// the only record, it is also the first one, so printList() covers the stored rules.
Rule::Rule() : IntegerStore({{"Rule", "mDic", DEFAULTS}}) {}

// print() appends the key straight after this text, which is why it ends in a colon.
std::string Rule::unknownKeyText() const {
    return _("読み込みミス。ルールがありません:");
}

}  // namespace tilvane
