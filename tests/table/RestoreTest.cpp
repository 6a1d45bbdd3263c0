#include <fstream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "TableTest.h"
#include "base/File.h"
#include "base/KeyValueStore.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/SavedMatch.h"
#include "engine/sim/Tenpai.h"
#include "engine/store/Score.h"
#include "support/DebugLog.h"
#include "support/FullDisk.h"
#include "support/MatchChecks.h"

namespace tilvane::test {
namespace {

std::vector<std::string> record(const GameScene& table) {
    return table.getGameEngine().matchSim().tonpuLog().lines().mLogKyokuHaifuList;
}

std::vector<int> totals(const Taku& taku) {
    std::vector<int> points;
    for (const Player& seat : taku.mPlayers) points.push_back(seat.mScore);
    return points;
}

std::string savedState() {
    const auto saved = SavedMatch::read();
    return saved ? saved->stateWord : "nothing";
}

class Restore : public TableTest {
protected:
    explicit Restore(TestAppOptions options = {}) : TableTest(std::move(options)) {}

    void leaveAndComeBack(Prompt prompt) {
        comeBack(prompt, [this] { player.leave(); });
    }

    // As a phone may end the app, or a crash or a power cut: nothing is said, and nothing more is saved.
    void killAndComeBack(Prompt prompt) {
        comeBack(prompt, [this] { app.relaunch(); });
    }

    void comeBack(Prompt prompt, const std::function<void()>& goAway) {
        const auto table = describeTable(scene());
        const auto texts = settledTexts();
        goAway();
        player.enter();

        // A finished match comes back on its last hand's result.
        if (prompt == Prompt::GameEnd) player.play();
        ASSERT_EQ(player.waitForPrompt(), prompt);
        EXPECT_THAT(describeTable(scene()), testing::ContainerEq(table));
        EXPECT_EQ(settledTexts(), texts);
    }

    // Ends a hand on a full disk, so that its statistics and the match are kept from the files, has `putAway` give the
    // room back and do what should write them, and then ends the app without a word and starts it again. Gives the
    // number of hands that the statistics hold once that hand is written.
    int endHandOnAFullDisk(const std::function<void(std::optional<FullDisk>& full)>& putAway) {
        player.enterAt([](const Position& at) { return isPlainTurn(at) && at.taku.getRestTsumoNum() == 1; });
        const int hands = Score::i().get(Score::KYOKU_COMPLETE_NUM) + 1;
        std::optional<FullDisk> full(std::in_place);
        player.playUntil(Prompt::KyokuEnd);
        EXPECT_THAT(app.application().unwrittenFiles(), Contains(app.dataDir() / "Score.json"));
        putAway(full);
        EXPECT_FALSE(full);
        EXPECT_THAT(app.application().unwrittenFiles(), IsEmpty());
        app.relaunch();
        return hands;
    }

    std::multiset<std::string> settledTexts() {
        advanceSeconds(0.2);
        const auto texts = app.texts();
        return {texts.begin(), texts.end()};
    }
};

TEST_F(Restore, GivesTheTableThatWasLeftAtEveryKindOfPrompt) {
    Setting::i().set(Setting::GAME_MODE, Setting::GAME_MODE_TONPU);
    Setting::i().set(Setting::AUTO_DAPAI_AFTER_RICHI, Setting::OFF);
    player.enter();
    std::set<Prompt> leftAt;
    for (const Style style : {Style::Closed, Style::Caller}) {
        player.style = style;
        Prompt prompt{};
        for (int step = 0; prompt != Prompt::GameEnd && !HasFailure(); ++step) {
            prompt = player.waitForPrompt();
            if (step % 3 == 0 || prompt != Prompt::Turn) {
                leaveAndComeBack(prompt);
                leftAt.insert(prompt);
            }
            player.play();
        }
        player.playUntil(Prompt::Turn);
    }
    EXPECT_THAT(leftAt, ElementsAre(Prompt::Turn, Prompt::Call, Prompt::KyokuEnd, Prompt::GameEnd));
}

// Each hand that has ended comes back as its result, and the match goes on from there with its points counted once.
TEST_F(Restore, AKillAfterAHandHasEndedGivesItsResultAndTheMatchGoesOnFromIt) {
    Setting::i().set(Setting::GAME_MODE, Setting::GAME_MODE_TONPU);
    player.enter();
    do {
        player.playUntil(Prompt::KyokuEnd);
        const auto settled = totals(player.taku());
        killAndComeBack(Prompt::KyokuEnd);
        EXPECT_EQ(totals(player.taku()), settled);
        EXPECT_EQ(countAllPoints(player.taku()), SEAT_NUM * START_SCORE);
        player.play();
    } while (player.waitForPrompt() != Prompt::GameEnd && !HasFailure());
    EXPECT_EQ(savedState(), "wait_init_game");
    killAndComeBack(Prompt::GameEnd);
}

// The table that comes back at a computer player's turn asks for that move at once, before the restore is over.
TEST_F(Restore, AHandThatAComputerPlayerEndsAsTheTableComesBackIsKeptToo) {
    player.enterAt([](const Position& at) { return isPlainTurn(at) && at.taku.getRestTsumoNum() == 1; });
    player.makeMove(chooseAction(player.style, player.taku(), *scene().getBeforeActionData()));
    app.deactivate();
    ASSERT_EQ(savedState(), "wait_action");
    ASSERT_FALSE(player.taku().isHumanPlayerTurn());

    app.relaunch();
    player.enter();
    EXPECT_EQ(savedState(), "wait_init_kyoku");
    ASSERT_EQ(player.waitForPrompt(), Prompt::KyokuEnd);
    killAndComeBack(Prompt::KyokuEnd);
}

TEST_F(Restore, AWinComesBackAtOnceAndInSilenceWithItsTileAndTheTotals) {
    player.enterAt([](const Position& at) {
        return at.taku.mAgariType == AgariType::Tsumo && at.human().isRichi() && at.human().mKyokuScore < 0;
    });
    EXPECT_EQ(seat().info().scoreText().text(), toText(human().mScore));
    EXPECT_TRUE(scene().getPlayerViewManager().getCurrentPlayerView()->getTsumo()->isFaceUp());
    EXPECT_TRUE(app.findText("ツモ"));
    EXPECT_THAT(app.audio.heard(), ElementsAre("kachi03.mp3"));
}

TEST_F(Restore, ASeatWhoseRichiTileWasCalledIsInRichiAndTurnsItsNextDiscard) {
    const auto lostItsRichiTile = [](const Player& seat) {
        return seat.isRichi() && seat.mKawa.back().isCalled && seat.mRichiIndex == std::ssize(seat.mKawa) - 1;
    };
    player.style = Style::Caller;
    player.enterAt(
        [&](const Position& at) { return at.turn() && std::ranges::any_of(at.taku.mPlayers, lostItsRichiTile); });
    const int id = std::ranges::find_if(player.taku().mPlayers, lostItsRichiTile)->id();
    const PlayerView& declarer = *scene().getPlayerViewManager().getPlayerById(id);
    EXPECT_TRUE(declarer.isRichi());

    const std::size_t place = declarer.kawa().hais().size();
    player.style = Style::Closed;
    while (player.waitForPrompt() != Prompt::KyokuEnd && declarer.kawa().hais().size() == place) player.play();
    EXPECT_TRUE(declarer.kawa().hais().at(place)->isSideways());
}

TEST_F(Restore, ARobbedKanTileBlinksInItsMeldBeforeAndAfter) {
    player.style = Style::Caller;
    player.enterAt([](const Position& at) {
        if (!at.turn() || at.turn()->kakanActionDataList.empty()) return false;
        const TileCode added = at.turn()->kakanActionDataList.back().hais.front();
        return std::ranges::any_of(at.taku.mPlayers, [&](const Player& rival) {
            return !rival.isHuman() && Tenpai::isAgari(rival.mTehai, added) && !rival.isFuriten();
        });
    });
    player.play();
    ASSERT_EQ(player.waitForPrompt(), Prompt::KyokuEnd);
    EXPECT_TRUE(seat().getChankanHai(player.taku().mChankan)->isBlinking());
    player.leave();
    player.enter();
    ASSERT_EQ(player.waitForPrompt(), Prompt::KyokuEnd);
    EXPECT_TRUE(seat().getChankanHai(player.taku().mChankan)->isBlinking());
}

TEST_F(Restore, AHideSavesEvenAMoveThatHasNotBeenShownYet) {
    player.enterAt(isPlainTurn);
    player.play();
    const auto played = record(scene());
    app.deactivate();
    app.relaunch();
    player.enter();
    player.waitForPrompt();
    EXPECT_THAT(std::span(played), testing::ElementsAreArray(record(scene()).data(), played.size()));
}

TEST_F(Restore, AHideBeforeTheLoadLeavesTheSavedMatchAlone) {
    savePosition(Style::Closed, endedBy(AgariType::Ron));
    SceneManager::i().replaceScene(SceneBase::create<GameScene>());
    app.settle();
    ASSERT_FALSE(scene().getPlayerViewManager().getHumanPlayer());
    SceneManager::i().onHide();
    advanceSeconds(1);
    EXPECT_TRUE(app.findText("ポーズ中"));

    SceneManager::i().onShow();
    EXPECT_EQ(player.play(), Prompt::KyokuEnd);
    EXPECT_EQ(player.taku().mAgariType, AgariType::Ron);
    player.playUntil(Prompt::Turn);
}

// Windows and Mac lose the focus too often for a save each time, so only putting the table away keeps the match.
class RestoreOnPC : public Restore, public testing::WithParamInterface<const char*> {
protected:
    RestoreOnPC() : Restore({.desktopOs = GetParam()}) {}
};

TEST_P(RestoreOnPC, AHideKeepsNothingButLeavingTheTableOrClosingTheAppKeepsTheMatch) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"leaving the table", [&] { player.leave(); }},
        {"closing the app", [&] { app.close(); }},
        {"closing the app over the settings",
         [&] {
             app.tapText("設定");
             app.settle();
             app.close();
         }},
    };
    const std::filesystem::path saveFile = app.dataDir() / "Save.json";
    for (const auto& [name, putAway] : ways) {
        SCOPED_TRACE(name);
        player.enterAt(isPlainTurn);
        const std::string saved = readFile(saveFile);
        player.play();
        app.deactivate();
        EXPECT_EQ(readFile(saveFile), saved);
        app.activate();

        const auto played = record(scene());
        putAway();
        app.relaunch();
        player.enter();
        player.waitForPrompt();
        const auto restored = record(scene());
        ASSERT_GE(restored.size(), played.size());
        EXPECT_THAT(std::span(played), testing::ElementsAreArray(restored.data(), played.size()));
        player.leave();
    }
}

// A close just after the hand's end has nothing to add, and one after the next deal keeps that deal.
TEST_P(RestoreOnPC, AHandsEndIsKeptAtOnceThoughAHideKeepsNothing) {
    const std::filesystem::path saveFile = app.dataDir() / "Save.json";
    player.enterAt(isPlainTurn);
    player.playUntil(Prompt::KyokuEnd);
    ASSERT_EQ(savedState(), "wait_init_kyoku");
    const std::string settled = readFile(saveFile);
    std::ofstream(saveFile) << "untouched";
    app.close();
    EXPECT_EQ(readFile(saveFile), "untouched");
    std::ofstream(saveFile) << settled;
    app.activate();

    comeBack(Prompt::KyokuEnd, [this] {
        app.deactivate();
        app.relaunch();
    });
    player.play();
    player.waitForPrompt();
    app.close();
    EXPECT_NE(readFile(saveFile), settled);
}

// Where a hide saves nothing, the close at the table is what keeps the match as it stands. What a full disk kept from
// the files at the hand's end before, and the close writes first, is no match to come back to any more.
TEST_P(RestoreOnPC, ACloseAtTheTableKeepsTheMatchAsItStandsAfterAFullDisk) {
    std::vector<std::string> kept;
    const int hands = endHandOnAFullDisk([&](std::optional<FullDisk>& full) {
        full.reset();
        player.play();
        player.waitForPrompt();
        kept = record(scene());
        app.close();
    });
    EXPECT_EQ(Score::i().get(Score::KYOKU_COMPLETE_NUM), hands);
    EXPECT_EQ(SavedMatch::read().value().tonpuLog.mLogKyokuHaifuList, kept);
}

INSTANTIATE_TEST_SUITE_P(, RestoreOnPC, testing::Values("Windows 10", "Mac OS X 10.15"));

// A hand that ends on a full disk, and the table left there, are written by the close over the menu once there is
// room. Without room the old files stay whole, and the failure is told.
TEST_F(Restore, WhatAFullDiskKeptFromTheFilesIsWrittenAtTheCloseOverTheMenu) {
    const auto files = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(app.dataDir())) {
            contents[file.path().filename().string()] = readFile(file);
        }
        return contents;
    };
    for (const bool isRoomAtTheClose : {false, true}) {
        SCOPED_TRACE(isRoomAtTheClose ? "room at the close" : "no room at the close");
        player.enterAt([](const Position& at) { return isPlainTurn(at) && at.taku.getRestTsumoNum() == 1; });
        const auto before = files();
        const int handsBefore = Score::i().get(Score::KYOKU_COMPLETE_NUM);
        const DebugLog log;
        std::optional<FullDisk> full(std::in_place);
        player.playUntil(Prompt::KyokuEnd);
        player.leave();
        if (isRoomAtTheClose) full.reset();
        app.close();
        full.reset();

        if (isRoomAtTheClose) {
            const auto stored = [&](const char* name) { return nlohmann::json::parse(files().at(name)); };
            EXPECT_EQ(stored("Score.json"), KeyValueStore::i().open("Score").data());
            EXPECT_EQ(stored("Score.json")["mDic"]["kCompNum"], handsBefore + 1);
            EXPECT_EQ(stored("Save.json")["save1"]["mState"], "wait_init_kyoku");
        } else {
            EXPECT_EQ(files(), before);
            for (const char* name : {"Save.json", "Score.json"}) {
                EXPECT_THAT(log.lines, Contains(testing::HasSubstr(std::string(name) + " was not written")));
            }
        }
        app.relaunch();
    }
}

// Each of these writes what a full disk kept from the files at a hand's end, once there is room, where nothing else
// would: the save as the table is left, the close at the table, which the hand's save left with nothing to save, and
// the close of an app that is in the background already. Afterwards the game is ended without a word, as a crash would.
TEST_F(Restore, EachPlaceThatWritesWhatAFullDiskKeptDoesItAlone) {
    std::vector<std::string> kept;
    const std::pair<const char*, std::function<void(std::optional<FullDisk>&)>> places[] = {
        {"a close at the table",
         [&](std::optional<FullDisk>& full) {
             full.reset();
             advanceSeconds(1);
             kept = record(scene());
             app.close();
         }},
        {"the save as the table is left",
         [&](std::optional<FullDisk>& full) {
             full.reset();
             kept = record(scene());
             player.leave();
         }},
        {"a close over the menu in the background",
         [&](std::optional<FullDisk>& full) {
             kept = record(scene());
             player.leave();
             app.deactivate();
             full.reset();
             advanceSeconds(1);
             app.close();
         }},
    };
    for (const auto& [name, putAway] : places) {
        SCOPED_TRACE(name);
        const int hands = endHandOnAFullDisk(putAway);
        EXPECT_EQ(Score::i().get(Score::KYOKU_COMPLETE_NUM), hands);
        EXPECT_EQ(SavedMatch::read().value().tonpuLog.mLogKyokuHaifuList, kept);
    }
}

// A phone may end an app in the background without a word, so it is written as it goes there.
class RestoreOnPhone : public Restore {
protected:
    RestoreOnPhone() : Restore({.device = Device::Android}) {}
};

TEST_F(RestoreOnPhone, WhatAFullDiskKeptIsWrittenAsTheAppGoesToTheBackground) {
    std::vector<std::string> kept;
    const int hands = endHandOnAFullDisk([&](std::optional<FullDisk>& full) {
        kept = record(scene());
        player.leave();
        full.reset();
        advanceSeconds(1);
        app.deactivate();
    });
    EXPECT_EQ(Score::i().get(Score::KYOKU_COMPLETE_NUM), hands);
    EXPECT_EQ(SavedMatch::read().value().tonpuLog.mLogKyokuHaifuList, kept);
}

TEST_F(Restore, ADamagedSaveGivesANewMatchAndIsKeptBesideIt) {
    const std::filesystem::path file = app.dataDir() / "Save.json";
    player.enter();
    player.waitForPrompt();
    player.leave();
    nlohmann::json refused = nlohmann::json::parse(readFile(file));
    refused["save1"]["mj"]["tonpuLog"]["mLogKyokuHaifuList"].push_back("3d1m");

    // One that cannot be read, and one that reads but that play cannot have produced.
    const std::string damaged[] = {R"({"save1": {"mState": "wait_action", "mj": {}}})", refused.dump()};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        app.quit();
        std::ofstream(file) << damaged[i];
        app.launch();
        player.enter();
        player.waitForPrompt();
        EXPECT_EQ(player.taku().mKyoku, 0);
        player.leave();
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
        EXPECT_TRUE(nlohmann::json::parse(readFile(file)).contains("save1"));
    }
}

}  // namespace
}  // namespace tilvane::test
