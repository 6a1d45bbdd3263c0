/*
 * Compares the rows of the statistics screen with the values in the Score store. fillStore()
 * writes the store directly, and the tests then open the screen and read each row as text, with
 * its parts joined by bars. The store is filled before the screen opens, and a reset is checked on
 * the screen, in the store and after a relaunch.
 */
#include <gmock/gmock.h>

#include "ListDriver.h"
#include "engine/store/Score.h"

namespace tilvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// A different number in every counter that has a row.
void fillStore() {
    int value = 0;
    for (const char* key : {"kWinNum", "kCompNum", "ronNum", "ronedNum", "tAgariNum", "ryuNum", "manNum", "hManNum",
                            "bManNum", "b3ManNum", "yManNum"}) {
        // Counts up before storing, so kWinNum gets 1 and yManNum 11; a row wired to the wrong key
        // would show a number that belongs elsewhere.
        Score::i().set(key, ++value);
    }
    Score::i().set("bestGScore", 48000);
    // Hundredths of a percent: 3333 reads as 33.33, and 5000 in the English test as plain 50.
    Score::i().set("kWinRate", 3333);
    // Stores 100 to 139 under indices 0 to 39. The rows begin at 101, so index 0 has none and 39
    // rows remain.
    for (int yaku = 0; yaku < 40; ++yaku) Score::i().set("yList", 100 + yaku, yaku);
}

TEST(ScoreScreenTest, ShowsEveryCounterInItsRow) {
    TestApp app;
    ListDriver driver(app);
    fillStore();
    driver.open("成績");

    const auto lines = driver.lines();
    // The first block has 5 lines, the 39 yaku and the last 4 rows stand apart, and 13 covers the
    // two middle blocks of 5 and 6 lines plus two headings.
    ASSERT_EQ(lines.size(), 5U + 13 + 39 + 4);
    EXPECT_THAT(std::span(lines).first(19),
                ElementsAre("[総合]", "最高得点|48000|点", "あがり数|1|回", "対戦局数|2|回", "勝率|33.33|％",
                            "[統計 ロン、ツモ]", "ロン数|3|回", "ロンされた数|4|回", "ツモ上がり数|5|回", "流局数|6|回",
                            "[満貫]", "満貫|7|回", "ハネ満貫|8|回", "倍満貫|9|回", "３倍満貫|10|回", "役満貫|11|回",
                            "[役]", "リーチ|101|回", "一発|102|回"));
    EXPECT_THAT(std::span(lines).last(6),
                ElementsAre("四槓子|139|回", "[その他]", "成績のリセット|リセット", "シェア|友人に勧める|フォローする",
                            "レビューを書く|書　く", "追加希望、バグ報告|Twitterで"));
}

TEST(ScoreScreenTest, TheYakuKeepTheirNamesInEnglish) {
    TestApp app({.language = "en"});
    ListDriver driver(app);
    Score::i().set("kWinRate", 5000);
    driver.open("Stats");
    EXPECT_THAT(driver.lines(), IsSupersetOf({"[Overall]", "Win rate|50|%", "リーチ|0|×"}));
}

TEST(ScoreScreenTest, OnlyAConfirmedResetEmptiesBothStores) {
    TestApp app;
    ListDriver driver(app);
    driver.open("成績");
    // What an empty store looks like is taken from the screen itself, to compare with after the
    // reset.
    const auto zeros = driver.lines();
    driver.close();
    fillStore();
    driver.open("成績");
    const auto filled = driver.lines();

    driver.press("ResetScore");
    driver.choose(ListDriver::CANCEL);
    EXPECT_EQ(driver.lines(), filled);
    EXPECT_EQ(Score::i().get("bestGScore"), 48000);

    driver.press("ResetScore");
    driver.choose(ListDriver::OK);
    EXPECT_EQ(driver.lines(), zeros);
    EXPECT_TRUE(app.findText("成績のリセット")) << "the list stays where it was";

    // A fresh start shows that the reset reached the saved data and not just the values in memory.
    app.relaunch();
    driver.open("成績");
    EXPECT_EQ(driver.lines(), zeros);
}

TEST(ScoreScreenTest, ASignedInPlayerGetsTheLeaderboardAsTheSecondRow) {
    TestApp app({.device = Device::IPhone});
    ListDriver driver(app);
    driver.open("成績");
    EXPECT_THAT(driver.lines(), Not(Contains("Game Center|開　く")));
    driver.close();

    app.gameCenter->isSignedIn = true;
    driver.open("成績");
    EXPECT_EQ(driver.lines().at(2), "Game Center|開　く");
    driver.press("GameCenter");
    EXPECT_THAT(app.gameCenter->shown, ElementsAre("com.wenlora.mahjong.leaderboard.kyoku_winning_num"));
}

}  // namespace
}  // namespace tilvane::test
