/*
 * Checks the table's wall, draws, dora and final points, together with the random numbers behind
 * the wall and the conversion of tiles to text. The fixture seeds its generator and deals one
 * hand, so the exact tiles can be named, and tests then overwrite single fields to reach rare
 * states.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;

class TakuTest : public testing::Test {
protected:
    // The seed has to be set before the hand is prepared and dealt, or the tiles expected below
    // would not come out.
    TakuTest() {
        mTaku.mKyoku = 0;
        mRand.srand(1);
        mTaku.initKyoku();
        mTaku.dealYama();
    }

    Rand mRand;
    Taku mTaku;
};

// Saved matches depend on these exact numbers.
TEST(RandTest, KeepsItsSequence) {
    Rand rand;
    // Elements in braces are evaluated from left to right, so the five calls keep their order.
    const auto nextFive = [&] { return std::array{rand.rand(), rand.rand(), rand.rand(), rand.rand(), rand.rand()}; };
    EXPECT_THAT(nextFive(), ElementsAre(-1104263398, -1740609422, -1735218270, 758445232, -614999172));
    rand.srand(1);
    EXPECT_THAT(nextFive(), ElementsAre(1433897, -273180550, 163180961, -76001303, 863136765));
}

TEST_F(TakuTest, TheSeedDecidesTheWallAndTheDeal) {
    EXPECT_EQ(std::vector(mTaku.mYama.begin(), mTaku.mYama.begin() + Taku::LIVE_SLOT),
              tileList("7p 西 4m 7p 8s 7m 1p 北 7s 6p 5s 7m 5s 8s"));
    EXPECT_EQ(mTaku.mPlayers[0].mTehai, tiles("138m 1p 233789s 西西北"));
    // Of 136 tiles, 14 are kept back and 4 times 13 are dealt, which leaves 70.
    EXPECT_EQ(mTaku.getRestTsumoNum(), 70);
    EXPECT_EQ(mTaku.tsumo(), tile("南"));
}

TEST_F(TakuTest, AReplacementDrawTakesTheLastLiveTileAway) {
    // One live tile is left. The two draws return 7p and 西, the first two tiles of the wall, and
    // the rest goes from 1 to 0 and then stays there.
    mTaku.mTsumoIdx = HAI_NUM - 1;
    mTaku.currentPlayer().mIsRinsyan = true;
    EXPECT_EQ(mTaku.tsumo(), tile("7p"));
    EXPECT_EQ(mTaku.getRestTsumoNum(), 0);
    EXPECT_EQ(mTaku.tsumo(), tile("西"));
    EXPECT_EQ(mTaku.getRestTsumoNum(), 0);
}

TEST_F(TakuTest, TheDoraFollowsItsIndicatorRoundItsCycle) {
    std::vector<TileCode> dora;
    for (const TileCode indicator : tileList("189m 9p 9s 東西北 白発中")) {
        mTaku.mYama[Taku::DORA_SLOT] = indicator;
        dora.push_back(mTaku.getDora(0));
    }
    EXPECT_EQ(dora, tileList("291m 1p 1s 南北東 発中白"));
}

TEST_F(TakuTest, FinalPointsRoundTowardsZeroAndTiesGoToTheLowerSeat) {
    // The results fit a base of 30000 and 30, 5, -5 and -10 for the places. So 35600 gives 5.6 +
    // 30, cut to 35, and the two seats with 24500 get 0 as second and -10 as third.
    const auto finalPoints = [&](std::array<int, SEAT_NUM> points) {
        for (Player& player : mTaku.mPlayers) player.mScore = points[player.mIndex];
        mTaku.updateScore1000();
        for (const Player& player : mTaku.mPlayers) points[player.mIndex] = player.mScore1000;
        return points;
    };
    EXPECT_THAT(finalPoints({9000, 42000, 18000, 31000}), ElementsAre(-31, 42, -17, 6));
    EXPECT_THAT(finalPoints({24500, 35600, 24500, 15400}), ElementsAre(0, 35, -10, -24));
}

TEST(TileTest, TextsConvertBothWays) {
    for (const TileCode code : HAI) EXPECT_EQ(parseTile(getTonpuHai(code)), code);
    EXPECT_EQ(parseTile(""), std::nullopt);
    EXPECT_EQ(parseTile("5z"), std::nullopt);
    EXPECT_EQ(getTonpuOffsetHai("7p", 2), "9p");
    // A number that runs past 9 gives an empty text, while an honour, which has no number to
    // shift, gives no value at all.
    EXPECT_EQ(getTonpuOffsetHai("9m", 1), "");
    EXPECT_EQ(getTonpuOffsetHai("中", 1), std::nullopt);
}

}  // namespace
}  // namespace tilvane::test
