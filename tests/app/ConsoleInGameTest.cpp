/*
 * Types lines into a debug console while a table is in play, and checks that they act on that
 * table and that the console shows the answers. The fixture plays up to the human's turn and hands
 * out its data, from which moveToken builds the line to type.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/Move.h"
#include "engine/store/Score.h"
#include "shell/console/DebugConsole.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "support/app/TablePlayer.h"
#include "support/screen/Typing.h"

namespace tilvane {
namespace {

using namespace test;
using testing::HasSubstr;

struct ConsoleInGameTest : testing::Test {
    // Stops at the first position that has a turn and activates the console only then. value()
    // throws if the scene has no turn data.
    BeforeActionData playToHumansTurn() {
        player.enterAt([](const Position& position) { return position.turn() != nullptr; });
        console->activate();
        return player.scene().getBeforeActionData().value();
    }

    // The order counts: the player takes the app, and the console needs the Display that is up by
    // then.
    TestApp app;
    TablePlayer player{app};
    std::shared_ptr<DebugConsole> console = std::make_shared<DebugConsole>(Display::i().nativeStage(), 320, 480, true);
};

TEST_F(ConsoleInGameTest, ATypedMoveIsPlayedByTheTablesEngine) {
    const BeforeActionData turn = playToHumansTurn();
    const std::string move = moveToken(turn.turnId, MoveLetter::DiscardDrawn, turn.tsumo);
    typeLine(move);

    EXPECT_THAT(console->getOutput(), HasSubstr("[e] [実行アクション]" + move));
    EXPECT_THAT(console->getOutput(), HasSubstr("[eP] "));
    EXPECT_EQ(player.seat().getTsumo(), nullptr);
    player.waitForPrompt();

    // Once the table has been left, the same line finds no command.
    app.pressBack();
    typeLine(move);
    EXPECT_THAT(console->getOutput(), HasSubstr("command is not registered"));
}

// The human discards each drawn tile. A bare id passes, or makes a computer player move before the table would.
TEST_F(ConsoleInGameTest, TheTableFollowsAHandTypedAtAnyMomentAndPlaysOn) {
    playToHumansTurn();
    for (int line = 0; Score::i().get(Score::KYOKU_COMPLETE_NUM) == 0; ++line) {
        ASSERT_LT(line, 1000);
        const auto& turn = player.scene().getBeforeActionData();
        typeLine(turn ? moveToken(turn->turnId, MoveLetter::DiscardDrawn, turn->tsumo) : toText(line % 4 + 1));
        advanceFrames(line % 3);
    }
    ASSERT_EQ(player.waitForPrompt(), Prompt::KyokuEnd);
    EXPECT_EQ(Score::i().get(Score::KYOKU_COMPLETE_NUM), 1);

    console->deactivate();
    player.play();
    player.playUntil(Prompt::Turn);
}

TEST_F(ConsoleInGameTest, ShowsTheEnginesCorrection) {
    const BeforeActionData turn = playToHumansTurn();

    // No first draw both wins and makes a kan of the drawn tile.
    const bool canWin = turn.tsumoAgariActionData.has_value();
    // So one of the two moves is improper in any deal, and that one is typed.
    typeLine(canWin ? moveToken(turn.turnId, MoveLetter::Kan, turn.tsumo) : moveToken(turn.turnId, MoveLetter::Win));
    EXPECT_THAT(console->getOutput(), HasSubstr("[dbgMsg] "));
}

TEST_F(ConsoleInGameTest, ShowsAScreensReplies) {
    app.scene()->pushScene(SceneId::Setting, "Setting");
    app.settle();
    app.tapText("東風戦");
    advanceSeconds(0.5);
    app.tapText("半荘戦");
    advanceSeconds(0.5);
    EXPECT_THAT(console->getOutput(), HasSubstr("設定成功！\ngm:"));
}

TEST(ConsoleInGame, NoneIsCreatedButOneThatExistsFollowsTheAppArea) {
    // Does without the fixture, which would already have made a console.
    TestApp app({.device = Device::IPhone});
    EXPECT_EQ(Console::find(), nullptr);

    const auto console = std::make_shared<DebugConsole>(Display::i().nativeStage(), 100, 100);
    app.resize(750, 1334);
    // The console was made 100 by 100, so only the resize can have given it this area.
    EXPECT_EQ(console->bounds(), MultipleScreenSizeHelper::i().appScreenRect());
}

}  // namespace
}  // namespace tilvane
