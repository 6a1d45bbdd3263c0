/*
 * Stops the game by a hide, the pause toggle or an open menu, or abandons it by a restart, a new
 * match or a way out, and checks what is left. The table is described as a list of strings, and
 * two such lists are compared: before and after a wait, or from two ways to the same table. Tests
 * of a standstill first leave computer players in mid-turn, since a table that waits for the human
 * would stand still anyway.
 */
#include <fstream>

#include "TableTest.h"
#include "base/File.h"
#include "screens/MenuScene.h"
#include "screens/ScoreScene.h"

namespace tilvane::test {
namespace {

class Pause : public TableTest {
protected:
    void expectStandstill() {
        const auto table = describeTable(scene());
        // Three seconds are far longer than the beat between two turns, so a game still running
        // would show.
        advanceSeconds(3);
        EXPECT_EQ(describeTable(scene()), table);
    }

    // Leaves the computer players in the middle of their turns.
    void startMoving() {
        player.enterAt(isPlainTurn);
        player.play();
        advanceFrames(2);
        ASSERT_FALSE(isAsked());
    }
};

TEST_F(Pause, TheNoticeHoldsTheGameAndItsSoundsUntilATapOnTheTable) {
    startMoving();
    const auto clack = app.audio.played.back();
    SceneManager::i().onHide();
    // A second hide must not call for a second tap to undo it.
    SceneManager::i().onHide();
    expectStandstill();
    EXPECT_EQ(clack->state, FakeAudio::State::Paused);

    app.tapText("ポーズ中");
    EXPECT_FALSE(app.findText("ポーズ中"));
    EXPECT_EQ(clack->state, FakeAudio::State::Playing);
    player.waitForPrompt();
}

TEST_F(Pause, ARestartSilencesTheHandItAbandons) {
    startMoving();
    const auto clack = app.audio.played.back();
    chooseFromNewMenu("局の最初から");
    // Stopped and not paused, so the sound cannot resume in the new hand.
    EXPECT_EQ(clack->state, FakeAudio::State::Stopped);
}

TEST_F(Pause, TheToggleStopsTheGameWithoutANotice) {
    startMoving();
    scene().onPauseToggle();
    expectStandstill();
    EXPECT_FALSE(app.findText("ポーズ中"));
    scene().onPauseToggle();
    player.waitForPrompt();
}

TEST_F(Pause, AButtonPressedUnderTheNoticeResumesTheGameToo) {
    player.enterAt(offersAnswer(MoveLetter::Pon));
    SceneManager::i().onHide();
    // The press does both: it ends the pause and calls the tile, after which the human owes a
    // discard.
    app.tapText("ポ  ン");
    EXPECT_EQ(player.waitForPrompt(), Prompt::Turn);
    EXPECT_FALSE(app.findText("ポーズ中"));
}

TEST_F(Pause, TheNewMenuHoldsTheGameAcrossAHideAndGoesWithTheScene) {
    startMoving();
    app.tapText("新規");
    app.deactivate();
    app.activate();
    // Neither the return to the app nor a tap beside the menu may set the game going while the
    // menu is open.
    player.tapTable();
    expectStandstill();
    app.tapText("キャンセル");
    player.waitForPrompt();

    app.tapText("新規");
    EXPECT_TRUE(app.pressBack());
    app.settle();
    EXPECT_TRUE(app.scene<MenuScene>());
    // The stack is reached apart from any scene, so a menu left on it could outlast the table.
    EXPECT_EQ(PopupStack::i().size(), 0);
}

TEST_F(Pause, TheStatisticsCoverTheMatchResultAndGiveItBack) {
    player.enterAt([](const Position& at) { return at.records.gameEndData.has_value(); });
    player.playUntil(Prompt::GameEnd);
    app.tapText("成績");
    app.settle();
    ASSERT_TRUE(app.scene<ScoreScene>());
    app.pressBack();
    app.settle();
    // The result is still there to be answered, and the answer starts a new match with fresh
    // scores.
    EXPECT_EQ(player.play(), Prompt::GameEnd);
    player.waitForPrompt();
    EXPECT_EQ(human().mScore, START_SCORE);
}

// Each start is followed, frame by frame, through the waits and animations that its answer sets off.
TEST_F(Pause, ARestartAtAnyMomentGivesTheHandAsItWasDealt) {
    const auto offersTsumoBesideARichi = [](const Position& at) {
        const auto isRival = [](const Player& seat) { return seat.isRichi() && !seat.isHuman(); };
        return at.turn() && at.turn()->tsumoAgariActionData && std::ranges::any_of(at.taku.mPlayers, isRival);
    };
    const std::filesystem::path saveFile = app.dataDir() / "Save.json";
    for (const PositionTest& start : {PositionTest(offersRichi), PositionTest(offersTsumoBesideARichi),
                                      offersAnswer(MoveLetter::Win), offersAnswer(MoveLetter::Chi)}) {
        savePosition(Style::Closed, start);
        const std::string saved = readFile(saveFile);
        // Filled by the first round for a start, and the measure for the later ones.
        std::vector<std::string> dealt;
        // -1 restarts before a move is played. Then come 0 to 8 one by one, and 11, 14 and so on
        // in threes up to 29, which makes 17 rounds for a start.
        for (int frames = -1; frames < 30 && !HasFailure(); frames += frames < 8 ? 1 : 3) {
            SCOPED_TRACE(frames);
            player.enter();
            player.waitForPrompt();
            if (frames >= 0) player.play();
            advanceFrames(frames);
            chooseFromNewMenu("局の最初から");
            player.waitForPrompt();
            if (dealt.empty()) dealt = describeTable(scene());
            EXPECT_THAT(describeTable(scene()), testing::ContainerEq(dealt));
            EXPECT_THAT(human().mKawa, IsEmpty());
            EXPECT_EQ(PopupStack::i().size(), 0);

            // A hand that has ended is saved, so the next launch is put back at the start.
            app.quit();
            // Written while the app is down, so that the app cannot overwrite it. The unnamed
            // stream closes the file at the end of the statement, before the launch.
            std::ofstream(saveFile) << saved;
            app.launch();
        }
    }
}

TEST_F(Pause, ANewMatchLeavesNothingOfTheOldOne) {
    for (const PositionTest& start :
         {PositionTest(offersRichi), offersAnswer(MoveLetter::Pon), endedBy(AgariType::Ron)}) {
        player.enterAt(start);
        app.tapText("新規");
        app.tapText("新規ゲーム");
        advanceFrames();
        // The list is exact, so a text left over from the old table fails the test one frame after
        // the choice.
        EXPECT_THAT(app.texts(), ElementsAre("メニュー", "新規", "成績", "設定", "ヘルプ"));
        EXPECT_THAT(describeTable(scene()), IsEmpty());
        player.waitForPrompt();
        EXPECT_EQ(player.taku().mKyoku, 0);
        EXPECT_THAT(human().mKawa, IsEmpty());
        player.leave();
    }
}

TEST_F(Pause, AResizedTableIsLaidOutLikeOneEnteredAtThatSize) {
    player.enterAt(endedBy(AgariType::Tsumo));
    app.resize(480, 1000);
    const auto table = describeTable(scene());
    // Kept as a copy, to be compared once the table has been left and entered again.
    const Rect popup = PopupStack::i().top()->bounds();
    player.leave();
    player.enter();
    EXPECT_THAT(describeTable(scene()), testing::ContainerEq(table));
    EXPECT_EQ(PopupStack::i().top()->bounds(), popup);
}

}  // namespace
}  // namespace tilvane::test
