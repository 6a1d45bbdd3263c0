/*
 * Opens the settings and the statistics over a running table and checks what passes between the
 * two. TablePlayer brings the game to a position that a predicate accepts and answers its prompts,
 * while ListDriver works the list on top. Both act on the one TestApp of the fixture, so a switch
 * flipped in the list shows in the table's next steps, and a finished hand shows in the list.
 */
#include <gmock/gmock.h>

#include "ListDriver.h"
#include "base/Clock.h"
#include "engine/store/Score.h"
#include "engine/store/Setting.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/app/TablePlayer.h"

namespace tilvane::test {
namespace {

using testing::IsSupersetOf;

class OverTheTableTest : public testing::Test {
protected:
    void flipSwitch(std::string_view key) {
        driver.open("設定");
        tap(driver.reach<controls::ToggleSwitch>(key));
        driver.close();
    }

    // Declared first because the driver and the player are built from it; it is also destroyed
    // after them.
    TestApp app;
    ListDriver driver{app};
    TablePlayer player{app};
};

TEST_F(OverTheTableTest, TheTableRunsAtTheNewSpeed) {
    const auto secondsForARound = [this](int speed) {
        // Starts from a position where a turn is pending, so both runs measure from a comparable
        // point.
        player.enterAt([](const Position& position) { return position.turn() != nullptr; });
        driver.open("設定");
        driver.slide("gSpeed", speed);
        driver.close();

        player.play();
        const double start = Clock::i().now();
        player.waitForPrompt();
        const double seconds = Clock::i().now() - start;
        player.leave();
        return seconds;
    };
    // If all of the time scaled with speed, the ratio would be 300 / 90, about 3.3. Asking for 2
    // leaves room for time that does not scale. Each run sets its own speed and leaves the table,
    // so their order does not matter.
    EXPECT_GT(secondsForARound(90), 2 * secondsForARound(300));
}

TEST_F(OverTheTableTest, NoTouchGetsPastTheListsLowerEdgeToTheTable) {
    // 478.4 units high, of which the list covers 478.
    app.resize(400, 648);
    player.enter();
    const GameScene& table = player.scene();
    driver.open("設定");
    // At 478.2 the touch falls in the strip of 0.4 units below the list, and it must not resume
    // the table.
    tap(Point{2, 478.2});
    EXPECT_TRUE(table.isPaused());
}

TEST_F(OverTheTableTest, TurningOnCallSkippingPassesTheOpenCall) {
    player.enterAt(
        [](const Position& position) { return position.window() && position.window()->getRonList(true).empty(); });
    const auto isAsked = [this] { return player.scene().getHumanBeforeReactionData().has_value(); };
    // Another switch comes first: it shows that opening and closing the settings does not by
    // itself answer the pending call.
    flipSwitch("auDAfRiChi");
    advanceSeconds(2);
    EXPECT_TRUE(isAsked());

    flipSwitch("nakiSkip");
    advanceSeconds(2);
    EXPECT_FALSE(isAsked());
}

TEST_F(OverTheTableTest, TheStatisticsShowTheHandJustWon) {
    player.enterAt([](const Position& position) {
        const BeforeActionData* turn = position.turn();
        return turn && turn->tsumoAgariActionData && turn->tsumoAgariActionData->code == MoveLetter::Win;
    });
    // Emptied just before the winning move, so the counts of 1 and the rate of 100 come from this
    // hand alone.
    Score::i().reset();
    player.play();
    ASSERT_EQ(player.waitForPrompt(), Prompt::KyokuEnd);
    // Read while the hand's end is still on show, before the next play() moves the game on.
    const std::string total = std::to_string(player.taku().humanPlayer().mScore);
    player.play();

    driver.open("成績");
    const std::vector<std::string> expected = {
        "最高得点|" + total + "|点", "あがり数|1|回", "対戦局数|1|回",  "勝率|100|％",
        "ツモ上がり数|1|回",         "ロン数|0|回",   "門前清模和|1|回"};
    EXPECT_THAT(driver.lines(), IsSupersetOf(expected));
}

TEST_F(OverTheTableTest, ANewLengthWaitsForTheNextMatchAndTheMatchEndLeadsToTheStatistics) {
    player.enterAt([](const Position& position) { return position.turn() != nullptr; });
    driver.open("設定");
    driver.press("gm");
    driver.choose("半荘戦");
    driver.choose(ListDriver::OK);
    driver.close();
    player.playUntil(Prompt::GameEnd);
    // The match under way keeps its old length and ends at 3; the new length shows in the 7 of the
    // match after it.
    EXPECT_EQ(player.taku().mKyoku, 3);

    // The popup's button is the frontmost text of that name, and the popup must not lie over the list.
    const Point nextMatch = app.findText("次のゲーム")->globalBounds().centre();
    driver.open("成績");
    // The point was measured before the list opened. If the popup lay above, the tap would press
    // its button and the drag could not scroll the list.
    tap(nextMatch);
    drag(nextMatch, {nextMatch.x, nextMatch.y - 50});
    EXPECT_GT(driver.screen().list().scrollOffset(), 0);
    driver.close();

    EXPECT_EQ(player.play(), Prompt::GameEnd);
    player.playUntil(Prompt::GameEnd);
    EXPECT_EQ(player.taku().mKyoku, 7);
}

}  // namespace
}  // namespace tilvane::test
