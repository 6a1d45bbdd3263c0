/*
 * Keeps counters in one record and a list of counts per yaku in a second, both through
 * IntegerStore. increment() reads a count and sets it one higher, so each call outside update()
 * saves at once.
 */
#include "engine/store/Score.h"

#include <limits>

#include "base/Format.h"
#include "evaluator/Mah.h"

namespace tilvane {
namespace {

// No defaults are given, so each counter starts at the field's initial 0.
constexpr IntegerRecord::Field COUNTERS[] = {
    {Score::BEST_GAME_SCORE},
    {Score::BEST_GAME_SCORE1000},
    {Score::GAME_COMPLETE_NUM},
    {Score::GAME_RANKING_1_NUM},
    {Score::GAME_RANKING_2_NUM},
    {Score::GAME_RANKING_3_NUM},
    {Score::GAME_RANKING_4_NUM},
    {Score::GAME_WINNING_RATE},
    {Score::BEST_KYOKU_SCORE},
    {Score::KYOKU_COMPLETE_NUM},
    {Score::KYOKU_WINNING_NUM},
    {Score::KYOKU_WINNING_RATE},
    {Score::RON_NUM},
    {Score::RONNED_NUM},
    {Score::TSUMO_AGARI_NUM},
    {Score::RYUUKYOKU_NUM},
    {Score::MANGAN_NUM},
    {Score::HANE_MANGAN_NUM},
    {Score::BAI_MANGAN_NUM},
    {Score::BAI3_MANGAN_NUM},
    {Score::YAKU_MANGAN_NUM},
};

constexpr IntegerRecord::Field YAKU_COUNTERS[] = {{.key = Score::YAKU_LIST, .listLength = evaluator::Mah::YAKU_MAX}};

}  // namespace

// The order matters: printList() shows the first record only, so the yaku counts stay out of it.
Score::Score() : IntegerStore({{"Score", "mDic", COUNTERS}, {"Yaku", "mYakuDic", YAKU_COUNTERS}}) {}

SetResult Score::increment(std::string_view key, int index) {
    const int count = get(key, index);
    // Adding one to the largest int would overflow, so the count is set to itself there.
    return set(key, count < std::numeric_limits<int>::max() ? count + 1 : count, index);
}

std::string Score::printValue(std::string_view key, int value, int index) const {
    // Counts stay numeric, so 1 prints as "ronNum:1" and not "ronNum:ON". A list entry shows its
    // yaku's name, since the key is the same for every index.
    return format("{0}:{1}", key == YAKU_LIST ? evaluator::Mah::GetYakuName(index) : key, value);
}

}  // namespace tilvane
