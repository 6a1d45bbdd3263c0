// The order and the timing of what the table shows, on a table slow enough for each beat to last many frames.
#include <climits>

#include "TableTest.h"
#include "engine/sim/Tenpai.h"

namespace tilvane::test {
namespace {

// Counts the frames between one thing that the table shows and the next. Speed 100 plays at a
// scale of 1, so the seconds in the tests are those of the table.
class Pace : public TableTest {
protected:
    Pace() { Setting::i().set(Setting::GAME_SPEED, 100); }

    // Each step of a chain may begin a frame late.
    void expectAfter(double seconds, const std::function<bool()>& condition) {
        // The wait ends where the condition comes true, so one call measures from the end of the
        // one before. The band is the wanted count plus 1, give or take 2: for 0 seconds the
        // change must come within 3 frames.
        EXPECT_NEAR(framesUntil(condition), seconds / FRAME + 1, 2);
    }

    const PlayerViewManager& seats() { return scene().getPlayerViewManager(); }
};

TEST_F(Pace, AHandOpensWithItsBannerAndEachComputerPlayerTakesTwoBeats) {
    // With a computer player as the dealer, the first turn of the hand runs without a prompt.
    player.enterAt([](const Position& at) { return at.turn() && at.taku.dealer() != at.human().mIndex; });
    chooseFromNewMenu("局の最初から");
    expectAfter(0.5, [&] { return app.findText("開  始！"); });
    EXPECT_EQ(app.audio.heard().back(), "small-bell02.mp3");
    expectAfter(0.42, [&] { return seats().getCurrentPlayerView(); });
    EXPECT_FALSE(app.findText("開  始！"));

    const PlayerView& dealer = *seats().getCurrentPlayerView();
    // The two beats: 0.3 seconds until the discard, then 0.34 until the turn passes on.
    expectAfter(0.3, [&] { return dealer.getLastSutehai() != nullptr; });
    expectAfter(0.34, [&] { return seats().getCurrentTurnId() != dealer.id(); });
}

// A stored speed that the slider cannot reach plays at the slider's nearer end, and one of zero or less at 100.
TEST_F(Pace, AnyStoredSpeedPlaysAtOneThatTheSliderShows) {
    player.enter();
    const std::pair<int, double> cases[] = {{INT_MIN, 1}, {-1, 1},    {0, 1},   {1, 0.9}, {89, 0.9},
                                            {90, 0.9},    {91, 0.91}, {300, 3}, {301, 3}, {INT_MAX, 3}};
    for (const auto& [speed, scale] : cases) {
        SCOPED_TRACE(speed);
        Setting::i().set(Setting::GAME_SPEED, speed);
        // The changed setting has to reach both timelines by the time the table is shown again.
        SceneManager::i().onHide();
        SceneManager::i().onShow();
        EXPECT_DOUBLE_EQ(scene().getUITimeline().timeScale(), scale);
        EXPECT_DOUBLE_EQ(scene().getAnimationTimeline().timeScale(), scale);
    }
}

TEST_F(Pace, AHandAtASpeedOfOneOpensAtThePaceOfTheSlowestEnd) {
    player.enterAt([](const Position& at) { return at.turn() && at.taku.dealer() != at.human().mIndex; });
    // 1 lies below the slider's lowest, so the scale is 0.9 and the banner is due after 0.5 / 0.9,
    // about 0.56 seconds. No hide comes between, so the restart itself has to take up the speed.
    Setting::i().set(Setting::GAME_SPEED, 1);
    chooseFromNewMenu("局の最初から");
    expectAfter(0.5 / 0.9, [&] { return app.findText("開  始！"); });
    expectAfter(0.42 / 0.9, [&] { return seats().getCurrentPlayerView(); });
    const PlayerView& dealer = *seats().getCurrentPlayerView();
    expectAfter(0.3 / 0.9, [&] { return dealer.getLastSutehai() != nullptr; });
}

TEST_F(Pace, ARichiIsItsWordThenItsStickThenItsDiscardWhateverPausesBetween) {
    player.enterAt(offersRichi);
    const std::size_t discards = seat().kawa().hais().size();
    player.play();
    expectAfter(0, [&] { return app.findText("リーチ") && app.audio.heard().back() == "richi.mp3"; });

    // The second spent hidden must not count: the stick is still due 0.3 seconds after the return.
    SceneManager::i().onHide();
    advanceSeconds(1);
    SceneManager::i().onShow();
    expectAfter(0.3, [&] { return seat().isRichi(); });
    expectAfter(0.3, [&] { return seat().kawa().hais().size() > discards; });
}

TEST_F(Pace, TheAutomaticDiscardLeavesTheDrawnTileInViewForABeat) {
    Setting::i().set(Setting::NAKI_SKIP, Setting::ON);
    // More than 48 draws left give the turn time to come round to the human again.
    savePosition(player.style, [](const Position& at) { return isTurnInRichi(at) && at.taku.getRestTsumoNum() > 48; });
    player.enter();
    // The tile held on entry may go at any moment, so it is let go first and the beat is timed on
    // the next draw.
    ASSERT_TRUE(app.waitFor([&] { return !seat().getTsumo(); }));
    ASSERT_TRUE(app.waitFor([&] { return seat().getTsumo() != nullptr; }));
    expectAfter(0.3, [&] { return !seat().getTsumo(); });
}

TEST_F(Pace, AKanIsMadeABeatAfterItsWord) {
    player.style = Style::Caller;
    player.enterAt([](const Position& at) { return at.turn() && at.turn()->ankanActionDataList.size() == 1; });
    const std::size_t melds = seat().furo().size();
    player.play();
    expectAfter(0, [&] { return app.findText("カン"); });
    expectAfter(0.6, [&] { return seat().furo().size() > melds; });
}

TEST_F(Pace, AComputerPlayerCallsABeatAfterTheDiscard) {
    TileCode winningTile = NO_TILE;
    player.enterAt([&](const Position& at) {
        if (!isPlainTurn(at)) return false;
        // Overwritten by each plain turn that is tried, so it ends as the drawn tile of the turn
        // that is accepted.
        winningTile = at.turn()->tsumo;
        return std::ranges::any_of(at.taku.mPlayers, [&](const Player& rival) {
            return !rival.isHuman() && rival.isRichi() && Tenpai::isAgari(rival.mTehai, winningTile) &&
                   !rival.isFuriten();
        });
    });
    player.makeMove(moveToken(seat().id(), MoveLetter::DiscardDrawn, winningTile));
    expectAfter(0.34, [&] { return app.findText("ロン"); });
}

TEST_F(Pace, ACalledTileBlinksThroughTheWordUntilItLiesInTheMeld) {
    player.enterAt(offersAnswer(MoveLetter::Pon));
    const HaiViewPtr called = seats().getLastSutehai();
    // The button has two spaces between its letters and the announced word none, which tells the
    // two apart.
    app.tapText("ポ  ン");
    expectAfter(0, [&] { return app.findText("ポン"); });
    EXPECT_EQ(app.audio.heard().back(), "pon.mp3");
    EXPECT_TRUE(called->isBlinking());
    expectAfter(0.3, [&] { return !seat().furo().empty(); });
    expectAfter(0.3, [&] { return isAsked(); });
    EXPECT_FALSE(called->isBlinking() || app.findText("ポン"));
}

}  // namespace
}  // namespace tilvane::test
