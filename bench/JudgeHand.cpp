/*
 * Times the judging of winning hands. A dealer builds random hands that win by their form, and the
 * benchmark fills a pool of them before timing starts. Each iteration then resets one shared
 * Mahjong object, copies a hand into it and judges it. The dora indicator and the flag given to
 * the judge vary with the iteration count, and a hand without a reading stops the run with an
 * error.
 */
#include <algorithm>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "evaluator/Mahjong.h"

namespace tilvane::evaluator {
namespace {

using namespace Mah;

// Deals winning hands of every form. A quarter stay within one suit, because those have the most readings.
class Dealer {
public:
    TehaiData deal() {
        // The sets are drawn without regard to each other, so a pair and a triplet can ask for
        // five tiles of one kind. A hand that IsValid refuses is thrown away whole and dealt anew.
        for (;;) {
            TehaiData hand = dealAnyTiles();
            if (hand.IsValid()) return hand;
        }
    }

private:
    int roll(int sides) { return static_cast<int>(mRandom() % sides); }

    TehaiData dealAnyTiles() {
        TehaiData hand;
        const int form = roll(100);
        std::vector<int> tiles = form < 2 ? thirteenOrphans() : form < 12 ? sevenPairs() : pairAndSets(hand);
        const auto winning = tiles.begin() + roll(static_cast<int>(tiles.size()));
        hand.SetTsumohai(*winning);
        tiles.erase(winning);
        // Sorting has to wait for the erase, because it would put another tile under the iterator.
        std::ranges::sort(tiles);
        for (const int hai : tiles) hand.AddClosedTile(hai);
        hand.SetJikaze(roll(4));
        if (hand.is_menzen) hand.leechi = static_cast<Leechi>(roll(LEECHI_DOUBLEE_IPPATSU + 1));
        return hand;
    }

    std::vector<int> thirteenOrphans() {
        std::vector<int> tiles;
        for (int hai = 0; hai < HAI_KINDS; ++hai) {
            if (is_19jihai(hai)) tiles.push_back(hai);
        }
        tiles.push_back(tiles[roll(13)]);
        return tiles;
    }

    std::vector<int> sevenPairs() {
        std::vector<int> tiles;
        // Steps of at least 1 keep the seven kinds distinct, and the highest possible is 3 + 6 * 5
        // = 33, the last kind.
        for (int hai = roll(4); tiles.size() < 14; hai += 1 + roll(5)) tiles.insert(tiles.end(), 2, hai);
        return tiles;
    }

    std::vector<int> pairAndSets(TehaiData& hand) {
        const int kinds = roll(4) == 0 ? SUIT_SIZE : HAI_KINDS;
        std::vector<int> tiles(2, roll(kinds));
        for (int set = 0; set < MENTSU_MAX; ++set) {
            const int hai = roll(kinds);
            const bool isRun = is_shuntsu_start(hai) && roll(5) > 0;
            if (roll(5) == 0) {
                // A called set goes to the hand and not into the list, so the winning tile is
                // picked among the closed ones.
                hand.AddNakihai({isRun ? NAKI_CHI : static_cast<Naki>(NAKI_PON + roll(3)), hai});
            } else {
                for (int i = 0; i < 3; ++i) tiles.push_back(isRun ? hai + i : hai);
            }
        }
        return tiles;
    }

    // The fixed seed deals the same pool in each run, which keeps timings comparable.
    std::mt19937 mRandom{1};
};

// The whole use of the facade, as the engine makes it: reset, fill, judge.
void JudgeHand(benchmark::State& state) {
    // Too many hands for the branch predictor to learn.
    std::vector<TehaiData> hands(1 << 14);
    std::ranges::generate(hands, [dealer = Dealer()]() mutable { return dealer.deal(); });

    Mahjong mahjong;
    std::size_t count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        mahjong.Init();
        mahjong.m_Tehai = hands[count % hands.size()];
        mahjong.m_DoraIndicator[0] = static_cast<int>(count % HAI_KINDS);
        if (!mahjong.YHM_YakuHantei(count % 3 != 0)) {
            state.SkipWithError("a winning hand had no reading");
            break;
        }
        benchmark::DoNotOptimize(mahjong.m_Yaku);
        ++count;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(JudgeHand);

}  // namespace
}  // namespace tilvane::evaluator
