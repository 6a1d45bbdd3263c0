/*
 * Tests the search for winning tiles, first on chosen hands and then against the evaluator on
 * random ones. The two sides name tiles differently: the search counts tile codes, the evaluator
 * takes kind numbers, and HAI turns a kind into its code.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/sim/Tenpai.h"
#include "evaluator/Mahjong.h"

namespace tilvane::test {
namespace {

TEST(TenpaiTest, FindsEveryWait) {
    // The hand 1111m 234p 567p 999s waits on 1m although it holds all four, so a wait speaks of
    // shape and not of tiles left. Four equal tiles still do not make two pairs.
    const std::pair<const char*, const char*> CASES[] = {
        {"1112345678999m", "123456789m"},
        {"123456789m 11p 中中", "1p 中"},
        {"1133m 5577p 22s 東東 中", "中"},
        {"1111m 3355m 77m 22p 中", ""},
        {"19m 19p 19s 東南西北白発中", "19m 19p 19s 東南西北白発中"},
        {"119m 19p 19s 東南西北白発", "中"},
        {"1111m 234p 567p 999s", "1m"},
        {"5678m", "58m"},
        {"1133m 5577p 22s", ""},
        {"89m 1p 東", ""},
        {"東南西 中", ""},
    };
    for (const auto& [hand, waits] : CASES) EXPECT_EQ(Tenpai::getMachi(tiles(hand)), tileList(waits)) << hand;
}

bool evaluatorReads(std::span<const int> kinds, int winningKind) {
    evaluator::Mahjong mahjong;
    for (const int kind : kinds) mahjong.m_Tehai.AddClosedTile(kind);
    mahjong.m_Tehai.SetTsumohai(winningKind);
    return mahjong.YHM_YakuHantei(true);
}

// Were the two to disagree, an offered win would be punished as a false one.
TEST(TenpaiTest, AgreesWithTheEvaluator) {
    constexpr int KINDS = 11;  // One suit and a little of the next keep most hands near a win.
    std::mt19937 random(1);
    int waits = 0;
    for (int round = 0; round < 2000; ++round) {
        // Four copies of each of the 11 kinds are shuffled and the first 13 kept, so no hand can
        // hold a fifth copy.
        std::vector<int> kinds(4 * KINDS);
        for (int i = 0; int& kind : kinds) kind = i++ % KINDS;
        std::ranges::shuffle(kinds, random);
        kinds.resize(13);
        std::ranges::sort(kinds);
        TileCounts hand{};
        for (const int kind : kinds) ++hand[HAI[kind]];

        const auto machi = Tenpai::getMachi(hand);
        for (int kind = 0; kind < KINDS; ++kind) {
            // No fifth copy can be drawn, so the two sides are not compared on it.
            if (hand[HAI[kind]] == 4) continue;
            const bool isWait = std::ranges::count(machi, HAI[kind]) > 0;
            ASSERT_EQ(isWait, evaluatorReads(kinds, kind)) << testing::PrintToString(kinds) << " + " << kind;
            waits += isWait ? 1 : 0;
        }
    }
    // Agreement would mean little if hardly any hand had a wait.
    EXPECT_GT(waits, 100);
}

}  // namespace
}  // namespace tilvane::test
