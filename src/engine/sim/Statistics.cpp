/*
 * Carries the outcome of a hand or a match from the table into the stored counters, from the
 * human's point of view. Each entry point makes its changes inside one `Score::update` call.
 * Counters go up first and the rates are worked out from them afterwards, so a rate already
 * includes the hand or match just finished.
 */
#include "engine/sim/Statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/sim/Limit.h"
#include "engine/sim/Taku.h"
#include "engine/store/Score.h"

namespace tilvane {
namespace {

// In order of place, so rank 1 is at index 0.
constexpr std::array<std::string_view, SEAT_NUM> RANK_COUNTERS = {Score::GAME_RANKING_1_NUM, Score::GAME_RANKING_2_NUM,
                                                                  Score::GAME_RANKING_3_NUM, Score::GAME_RANKING_4_NUM};

void keepBest(Score& score, std::string_view key, int value) {
    if (value > score.get(key)) score.set(key, value);
}

// In hundredths of a percent. The counters can be set to anything, so neither is trusted to make sense.
void updateRate(Score& score, std::string_view rateKey, std::string_view wonKey, std::string_view playedKey) {
    // One win in three hands gives 3333, which is 33.33 percent. The floating-point factor keeps
    // the product from overflowing an int, and `max` avoids dividing by zero. The clamp has to
    // come before the cast, because converting a double beyond the range of int is undefined.
    const double rate = 10000.0 * score.get(wonKey) / std::max(1, score.get(playedKey));
    score.set(rateKey, static_cast<int>(std::clamp<double>(std::round(rate), 0, INT_MAX)));
}

void countWin(Score& score, const Player& human, const Agari& agari) {
    score.increment(Score::KYOKU_WINNING_NUM);
    keepBest(score, Score::BEST_GAME_SCORE, human.mScore);
    keepBest(score, Score::BEST_KYOKU_SCORE, human.mKyokuScore);
    score.increment(agari.isRon() ? Score::RON_NUM : Score::TSUMO_AGARI_NUM);
    // A hand for which `findLimit` gives null adds to no limit counter.
    if (const Limit* limit = findLimit(agari.han())) score.increment(limit->counter);

    for (int i = 0; i < agari.yakuNum(); ++i) score.increment(Score::YAKU_LIST, agari.yakuIdx(i));
    // Honour triplets and dora are counted once per win, however many the hand has.
    if (agari.yakuhaiNum() > 0) score.increment(Score::YAKU_LIST, evaluator::Mah::YAKU_YAKUHAI);
    if (agari.doraNum() > 0) score.increment(Score::YAKU_LIST, evaluator::Mah::YAKU_DORA);
}

}  // namespace

void updateKyokuScore(const Taku& taku) {
    Score& score = Score::i();
    const Player& human = taku.humanPlayer();
    score.update([&] {
        score.increment(Score::KYOKU_COMPLETE_NUM);
        // A false win has no `mAgari`, so it counts as a completed hand but not as a win.
        if (taku.mAgari && taku.mAgari->getIndex() == human.mIndex) countWin(score, human, *taku.mAgari);
        // The turn is still with the seat that gave up the winning tile, so this counts the hands
        // in which the human paid for a ron.
        if (taku.mAgariType == AgariType::Ron && taku.isHumanPlayerTurn()) score.increment(Score::RONNED_NUM);
        if (taku.mAgariType == AgariType::Ryukyoku) score.increment(Score::RYUUKYOKU_NUM);
        updateRate(score, Score::KYOKU_WINNING_RATE, Score::KYOKU_WINNING_NUM, Score::KYOKU_COMPLETE_NUM);
    });
}

void updateGameScore(const Taku& taku) {
    Score& score = Score::i();
    const Player& human = taku.humanPlayer();
    const int rank = taku.getPlayerRank(human);
    score.update([&] {
        score.increment(Score::GAME_COMPLETE_NUM);
        score.increment(RANK_COUNTERS[rank - 1]);
        updateRate(score, Score::GAME_WINNING_RATE, Score::GAME_RANKING_1_NUM, Score::GAME_COMPLETE_NUM);
        if (rank == 1) keepBest(score, Score::BEST_GAME_SCORE1000, human.mScore1000);
    });
}

}  // namespace tilvane
