#include <gmock/gmock.h>

#include "engine/Move.h"
#include "engine/sim/MatchSim.h"
#include "shell/console/DebugConsole.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "support/app/TestApp.h"
#include "support/screen/Typing.h"
#include "table/GameScene.h"

namespace tilvane {
namespace {

using namespace test;
using testing::HasSubstr;

struct ConsoleInGameTest : testing::Test {
    // Passes on every call until the human has drawn a tile.
    BeforeActionData playToHumansTurn() {
        app.scene()->replaceScene(SceneId::Game);
        app.settle();
        const GameScene& table = *app.scene<GameScene>();
        EXPECT_TRUE(app.waitFor(
            [&] {
                if (table.humanInputType() == GameScene::HumanInputType::Reaction) tap(table.getGameArea().centre());
                return table.humanInputType() == GameScene::HumanInputType::Action;
            },
            60));
        console->activate();
        return table.getBeforeActionData().value();
    }

    TestApp app;
    std::shared_ptr<DebugConsole> console = std::make_shared<DebugConsole>(Display::i().nativeStage(), 320, 480, true);
};

TEST_F(ConsoleInGameTest, ATypedMoveIsPlayedByTheTablesEngine) {
    const BeforeActionData turn = playToHumansTurn();
    const std::string move = moveToken(turn.turnId, MoveLetter::DiscardDrawn, turn.tsumo);
    typeLine(move);

    EXPECT_THAT(console->getOutput(), HasSubstr("[e] [実行アクション]" + move));
    EXPECT_THAT(console->getOutput(), HasSubstr("[eP] "));
    EXPECT_EQ(app.scene<GameScene>()->getGameEngine().matchSim().taku().getLastSutehai(), turn.tsumo);

    app.pressBack();
    app.settle();
    typeLine(move);
    EXPECT_THAT(console->getOutput(), HasSubstr("command is not registered"));
}

TEST_F(ConsoleInGameTest, ShowsTheEnginesCorrection) {
    const BeforeActionData turn = playToHumansTurn();

    // No first draw both wins and makes a kan of the drawn tile.
    const bool canWin = turn.tsumoAgariActionData.has_value();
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
    TestApp app({.device = Device::IPhone});
    EXPECT_EQ(Console::find(), nullptr);

    const auto console = std::make_shared<DebugConsole>(Display::i().nativeStage(), 100, 100);
    app.resize(750, 1334);
    EXPECT_EQ(console->bounds(), MultipleScreenSizeHelper::i().appScreenRect());
}

}  // namespace
}  // namespace tilvane
