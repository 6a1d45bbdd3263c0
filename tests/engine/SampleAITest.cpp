/*
 * Checks the numbers that getSyanten gives to hands and the moves of the sample computer player.
 * The fixture writes a hand, a draw or a discard straight into the table, sends the matching
 * message to the player's AI and reads the action it leaves in the player. What the AI has noted
 * about its hand carries over between messages, and KyokuStart clears it, so the order of deal,
 * draw and answer is part of each test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/sim/HandValue.h"

namespace tilvane::test {
namespace {

TEST(HandValueTest, RatesShapes) {
    // The rows go from the lowest value to the highest: with the same three runs and the pair 11s,
    // 45s gets -18700, 89s -18610 and 79s -18599.
    const std::pair<const char*, int> CASES[] = {
        {"123789m 456p 1145s", -18700}, {"123789m 456p 1189s", -18610}, {"123789m 456p 1179s", -18599},
        {"123789m 456p 1155s", -5600},  {"123789m 456p 1115s", 16200},  {"123789m 45p 11459s", 26400},
    };
    for (const auto& [hand, value] : CASES) EXPECT_EQ(getSyanten(tiles(hand)), value) << hand;
}

// The computer player sits South in the East round.
class SampleAITest : public testing::Test {
protected:
    SampleAITest() { mTaku.mKyoku = 0; }

    Action ask(MSG message) {
        mPlayer.mSampleAI.AIAction(message, mPlayer.mIndex, mTaku);
        return mPlayer.mAction;
    }

    void deal(std::string_view hand) {
        mPlayer.mTehai = tiles(hand);
        ask(MSG::KyokuStart);
    }

    Action draw(std::string_view drawn) {
        mPlayer.mTsumo = tile(drawn);
        return ask(MSG::Tsumo);
    }

    Action answer(std::string_view discard) {
        mTaku.currentPlayer().mKawa.push_back({tile(discard)});
        return ask(MSG::Reaction);
    }

    Taku mTaku;
    Player& mPlayer = mTaku.mPlayers[1];
};

TEST_F(SampleAITest, ChoosesItsMove) {
    using enum ActionType;
    const struct {
        const char* why;
        const char* hand;
        const char* drawn;
        ActionType type;
        const char* discard;  // Empty for the drawn tile.
        int restTsumoNum = 50;
    } CASES[] = {
        {"the first lone honour goes at once", "123789m 45p 11s 南西白", "9s", Sutehai, "西"},
        {"of its own winds the later goes", "123789m 456p 11s 東南", "9s", Sutehai, "南"},
        {"no riichi when a wind was the choice", "123789m 456p 114s 南", "5s", Sutehai, "南"},
        {"an honour paired by the draw stays", "123789m 456p 459s 南", "南", Richi, "9s"},
        {"riichi on becoming ready", "123789m 456p 1149s", "5s", Richi, "9s", 4},
        {"but not with three draws left", "123789m 456p 1149s", "5s", Sutehai, "9s", 3},
        {"a ready hand does not improve its wait", "123789m 456p 1146s", "7s", Sutehai, ""},
        {"of equal discards the lowest", "123789m 19p 11459s", "6s", Sutehai, "1p"},
        {"the drawn tile, unless another is better", "123789m 19p 11456s", "9s", Sutehai, ""},
        {"a complete hand wins, yaku or not", "123m 1145s", "6s", TsumoAgari, ""},
        {"seven pairs is not seen", "1199m 1199p 1199s 中", "中", Sutehai, ""},
        {"after a call it names a held tile", "1m 456p 1145s", "", Sutehai, "1m"},
    };
    for (const auto& test : CASES) {
        // Sets how many draws are left. The rows with 4 and 3 hold the same tiles and mark the
        // limit below which the AI no longer declares riichi.
        mTaku.mTsumoIdx = HAI_NUM - test.restTsumoNum;
        deal(test.hand);
        const Action action = draw(test.drawn);
        EXPECT_EQ(action.mType, test.type) << test.why;
        EXPECT_EQ(getTonpuHai(action.mSutehai), test.discard) << test.why;
    }
}

TEST_F(SampleAITest, PonsANotedPairOnceAndChoosesItsDiscardWithIt) {
    deal("123m 456p 9s 南南西西中中");
    EXPECT_EQ(answer("西"), Action{});
    EXPECT_EQ(answer("南"), (Action{ActionType::Pon, tile("9s")}));
    // The hand was not changed after the pon and still holds 南南, so it is the AI's own note that
    // is used up.
    EXPECT_EQ(answer("南"), Action{});

    deal("123m 456p 123789s 9m");
    EXPECT_EQ(answer("中"), Action{}) << "noted in the hand before";
}

TEST_F(SampleAITest, ALoneHonourHidesThePairsAfterItUntilItIsGone) {
    deal("123m 456p 1459s 白中中");
    EXPECT_EQ(answer("中"), Action{});
    // Set directly rather than through deal, whose KyokuStart would begin a new hand; the draw
    // that follows makes the AI look again, now without 白 in front of 中中.
    mPlayer.mTehai = tiles("1239m 456p 1459s 中中");
    draw("9p");
    EXPECT_EQ(answer("中").mType, ActionType::Pon);
}

}  // namespace
}  // namespace tilvane::test
