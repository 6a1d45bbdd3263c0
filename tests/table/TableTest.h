/*
 * Gives the table's tests a running app with a player that taps through it, and predicates on a
 * Position that tell the player where to stop. A test hands a predicate to `player.enterAt`, then
 * reads the views through `scene()` and `seat()` and the engine's side through `human()`.
 */
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/store/Setting.h"
#include "shell/popup/PopupStack.h"
#include "support/app/TableCheck.h"
#include "support/app/TablePlayer.h"

namespace tilvane::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The fixture of the table scene's tests, and the positions that several of them start from.
class TableTest : public testing::Test {
protected:
    explicit TableTest(TestAppOptions options = {}) : app(std::move(options)) {}

    GameScene& scene() { return player.scene(); }
    const PlayerView& seat() { return player.seat(); }
    const Player& human() { return player.taku().humanPlayer(); }
    bool isAsked() { return scene().humanInputType() != GameScene::HumanInputType::Disable; }

    void chooseFromNewMenu(std::string_view choice) {
        app.tapText("新規");
        app.tapText(choice);
    }

    // Each check that fails adds one to the count, and `++frames == 0` is then false, so the wait
    // goes on. A condition that first holds at the fourth check gives 3, one that holds at once
    // gives 0.
    int framesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        EXPECT_TRUE(app.waitFor([&] { return condition() || ++frames == 0; }));
        return frames;
    }

    // Declared before `player`, which keeps using it and so must be built later and destroyed
    // earlier.
    TestApp app;
    TablePlayer player{app};
};

inline bool isPlainTurn(const Position& at) {
    return at.turn() && at.turn()->tsumo != NO_TILE && !at.human().isRichi();
}

inline bool offersRichi(const Position& at) {
    return at.turn() && !at.turn()->richiActionDataList.empty();
}

inline bool isTurnInRichi(const Position& at) {
    return at.turn() && at.human().isRichi() && !at.turn()->tsumoAgariActionData &&
           at.turn()->ankanActionDataList.empty() && at.taku.getRestTsumoNum() > 8;
}

// Only the first reaction is compared, so a letter further down the list does not count.
inline PositionTest offersAnswer(MoveLetter letter) {
    return [letter](const Position& at) { return at.window() && at.window()->reactionList.front().code == letter; };
}

inline PositionTest endedBy(AgariType type) {
    return [type](const Position& at) { return at.taku.mAgariType == type; };
}

}  // namespace tilvane::test
