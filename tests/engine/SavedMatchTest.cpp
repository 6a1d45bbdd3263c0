/*
 * Saves a match after its first turn and then loads it, whole or altered, through a new engine
 * over the same folder. Launch stands for one run of the program, and the fixture's constructor
 * makes the save that a test starts from. The tests pin the layout of Save.json and show what a
 * refused load leaves behind: the running match unchanged, and a damaged file kept under another
 * name. The last test plays the same steps with a full disk and with room and expects equal files
 * in the end.
 */
#include <fstream>
#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "base/Clock.h"
#include "base/File.h"
#include "engine/RecvData.h"
#include "engine/record/LoadData.h"
#include "engine/sim/SavedMatch.h"
#include "support/DebugLog.h"
#include "support/FullDisk.h"
#include "support/TestFolders.h"

namespace tilvane::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// One run of the game over a data folder.
struct Launch {
    explicit Launch(const std::filesystem::path& folder) : stores(storesIn(folder)) { send(engine, "init"); }

    // The dealer has thrown its draw, 南, and the human has drawn.
    void playFirstTurn() {
        // Seed 1 is what makes 南 the dealer's draw, so the seed and the action below belong
        // together. Seat numbers in moves are the index plus one: CPU1 at index 0 plays as 1, and
        // You at index 1 plays as 2.
        send(engine, "init_game", {1});
        send(engine, "init_kyoku", {1, false});
        send(engine, "action", {"1D南"});
    }

    Clock clock;
    KeyValueStore stores;
    EngineServices services;
    MahjongGameEngine engine;
};

class SavedMatchTest : public testing::Test {
protected:
    // The first run ends with this constructor, so a test can get at its match only through the
    // file.
    SavedMatchTest() {
        Launch first(mFolder.path());
        first.playFirstTurn();
        EXPECT_THAT(send(first.engine, "save").messages, ElementsAre("セーブ成功"));
    }

    json stored() const { return json::parse(readFile(mFile)); }
    void store(const std::string& text) const { std::ofstream(mFile) << text; }

    // The saves that were kept out of the way, by name.
    std::map<std::string, std::string> keptAside() const {
        std::map<std::string, std::string> kept;
        for (const auto& file : std::filesystem::directory_iterator(mFolder.path())) {
            const std::string name = file.path().filename().string();
            if (name.starts_with("Save.json.")) kept[name] = readFile(file);
        }
        return kept;
    }

    TempFolder mFolder;
    std::filesystem::path mFile = mFolder.path() / "Save.json";
};

TEST_F(SavedMatchTest, KeepsItsFileFormat) {
    json saved = stored();
    // A reference into saved: setting it to null below blanks the log in the document too, so that
    // the rest can be compared whole with the literal.
    json& record = saved["save1"]["mj"]["tonpuLog"];
    EXPECT_EQ(record.size(), 9U);
    EXPECT_EQ(record["mLogKyokuStart"], "東1局 0本場(リーチ0)");
    EXPECT_THAT(record["mLogKyokuHaifuList"].get<Lines>(), ElementsAre("1G南", "1D南", testing::StartsWith("2G")));
    record = nullptr;
    EXPECT_EQ(saved, R"({"save1": {"mState": "wait_action", "mGameCompleteNum": 0, "mj": {
        "gameMode": 4, "gameSeed": 1, "yamaSeed": 1, "tonpuLog": null, "taku": {"playerInstance": [
            {"name": "You", "index": 1, "type": "human", "rate": 1500, "score": 25000, "score1000": 0},
            {"name": "CPU1", "index": 0, "type": "cpu", "rate": 1500, "score": 25000, "score1000": 0},
            {"name": "CPU2", "index": 2, "type": "cpu", "rate": 1500, "score": 25000, "score1000": 0},
            {"name": "CPU3", "index": 3, "type": "cpu", "rate": 1500, "score": 25000, "score1000": 0}]}}}})"_json);
}

TEST_F(SavedMatchTest, RefusesAMatchThatPlayCannotHaveProduced) {
    const std::string SEATS = "/mj/taku/playerInstance";
    const std::string HEADER = "/mj/tonpuLog/mLogKyokuStart";
    const std::string MOVES = "/mj/tonpuLog/mLogKyokuHaifuList";
    // Each entry replaces the value at one JSON pointer under save1 and leaves the rest unchanged,
    // so a refusal is down to that value alone. Some are impossible in themselves, such as index 4
    // among four seats; others only contradict the rest, such as yamaSeed 2 with moves logged
    // under seed 1, or a score of 26000, which makes the sum 101000. With 2147483600 the sum of
    // the scores would pass the end of a 32-bit int, which is only 47 higher.
    const std::pair<std::string, json> DAMAGE[] = {
        {"/mj", 3},
        {"/mState", "wait_reaction"},
        {"/mState", "wait_init_kyoku"},
        {"/mj/gameMode", 5},
        {"/mj/gameMode", -1},
        {"/mj/yamaSeed", 2},
        {"/mj/yamaSeed", 1.5},
        {SEATS, json::array()},
        {SEATS + "/0/index", 0},
        {SEATS + "/0/index", -1},
        {SEATS + "/0/index", 4},
        {SEATS + "/0/type", "cpu"},
        {SEATS + "/1/type", "human"},
        {SEATS + "/1/name", "You"},
        {SEATS + "/1/score", 26000},
        {SEATS + "/1/score", 2147483600},
        {HEADER, nullptr},
        {HEADER, "nonsense"},
        {HEADER, "東0局 0本場(リーチ0)"},
        {HEADER, "東2局 0本場(リーチ0)"},
        {HEADER, "南1局 0本場(リーチ0)"},
        {HEADER, "東1局 0本場(リーチ1)"},
        {HEADER, "東1局 2147483647本場(リーチ0)"},
        {HEADER, "東1局 99999999999999999999本場(リーチ0)"},
        {MOVES, json::array()},
        {MOVES, {"1G南", "1R"}},
        {MOVES, {"1G南", "1D南"}},
        {MOVES + "/0", "1G北"},
        {MOVES + "/1", ""},
        {MOVES + "/1", "1"},
        {MOVES + "/1", 7},
        {MOVES + "/1", "1d9m"},
        {MOVES + "/1", "1K南"},
        {MOVES + "/1", "1A"},
        {MOVES + "/2", "3N"},
        {MOVES + "/2", "3A"},
        {MOVES + "/2", "2C1m2m"},
    };
    const json sound = stored();
    for (const auto& [path, value] : DAMAGE) {
        SCOPED_TRACE(path + " = " + value.dump());
        json damaged = sound;
        damaged[json::json_pointer("/save1" + path)] = value;
        store(damaged.dump());

        Launch next(mFolder.path());
        // Gives the new run a match of its own, so that a load that fails halfway would show in
        // describe.
        next.playFirstTurn();
        const std::string before = describe(next.engine.matchSim());
        const JsonCmd reply = send(next.engine, "load");
        EXPECT_FALSE(reply.result);
        EXPECT_THAT(reply.messages, ElementsAre("ロード失敗"));
        EXPECT_EQ(describe(next.engine.matchSim()), before);

        // Out of the way at once, so that neither a kill nor the new match's save can cost it.
        const std::map<std::string, std::string> kept = {{"Save.json.damaged-1", damaged.dump()}};
        EXPECT_EQ(keptAside(), kept);
        EXPECT_FALSE(std::filesystem::exists(mFile));
        EXPECT_TRUE(send(next.engine, "init_game", {2}).result);
        ASSERT_TRUE(send(next.engine, "save").result);
        EXPECT_EQ(stored()["save1"]["mj"]["gameSeed"], 2);
        EXPECT_EQ(keptAside(), kept);
        // Without this the file would still be there for the next entry, and keptAside would find
        // more than the one name expected.
        std::filesystem::remove(mFolder.path() / "Save.json.damaged-1");
    }
}

TEST_F(SavedMatchTest, AnUnreadableFileIsKeptAsideOfTheNextSave) {
    // The first text breaks off inside the JSON; the second parses, but save1 is an array instead
    // of an object.
    for (const char* text : {R"({"save1": {"mSta)", R"({"save1": []})"}) {
        store(text);
        Launch next(mFolder.path());
        EXPECT_THAT(send(next.engine, "load").messages, ElementsAre("ロード失敗"));
        EXPECT_TRUE(send(next.engine, "save").result);
        Lines files;
        for (const auto& file : std::filesystem::directory_iterator(mFolder.path())) files.push_back(readFile(file));
        EXPECT_THAT(files, testing::Contains(text));
    }
}

TEST_F(SavedMatchTest, AMatchThatWasEndedIsRefusedWithoutAWord) {
    Launch next(mFolder.path());
    next.playFirstTurn();
    send(next.engine, "end");
    send(next.engine, "save");
    const JsonCmd reply = send(next.engine, "load");
    EXPECT_FALSE(reply.result || reply.recvData.has_value());
    EXPECT_THAT(reply.messages, IsEmpty());
    // Nothing is kept aside, because the save is undamaged and only says that its match is over;
    // Save.json stays in place, where stored() reads it next.
    EXPECT_THAT(keptAside(), IsEmpty());

    // A state word that the engine never writes is no abandoned match but a damaged one: the same silence, and the file
    // is kept.
    json damaged = stored();
    damaged["save1"]["mState"] = "paused";
    store(damaged.dump());
    Launch again(mFolder.path());
    EXPECT_THAT(send(again.engine, "load").messages, IsEmpty());
    EXPECT_EQ(keptAside(), (std::map<std::string, std::string>{{"Save.json.damaged-1", damaged.dump()}}));
}

TEST_F(SavedMatchTest, ASaveFromBeforeAnyMatchFailsToLoad) {
    Launch next(mFolder.path());
    MahjongGameEngine unused;
    // Only a save that waits for a match to start claims to hold one, and so is found to be damaged.
    for (const auto& [word, messages] :
         {std::pair<std::string, Lines>{"print", {}}, {"init", {"ロード失敗"}}, {"end", {}}}) {
        send(unused, word);
        ASSERT_TRUE(send(unused, "save").result);
        const JsonCmd reply = send(next.engine, "load");
        EXPECT_FALSE(reply.result || reply.recvData.has_value()) << "after " << word;
        EXPECT_EQ(reply.messages, messages) << "after " << word;
    }
    // Nor is anything lost by a new match's save over them.
    EXPECT_THAT(keptAside(), IsEmpty());
}

TEST_F(SavedMatchTest, AMatchSavedAtItsStartHasNothingOfTheOneBefore) {
    Launch next(mFolder.path());
    next.playFirstTurn();
    // Ends the hand of the old match, so that there is a result which the save after init_game
    // must not carry along.
    ASSERT_EQ(send(next.engine, "action", {"2A"}).engineState, EngineState::WaitInitKyoku);
    send(next.engine, "init_game", {2});
    send(next.engine, "save");

    const JsonCmd reply = send(next.engine, "load");
    ASSERT_TRUE(reply.result);
    const LoadData& data = *reply.recvDataAs<LoadData>();
    EXPECT_TRUE(data.initGameData);
    EXPECT_FALSE(data.initKyokuData || data.kyokuEndData);
    EXPECT_EQ(send(next.engine, "init_kyoku", {1, false}).messages.at(2), "東1局 0本場(リーチ0)");
}

// A hand that ends on a full disk, a save and a setting's change there are each told of as not written, once for each
// file at that moment, and yet carried out as with room: the game goes by them, and the next save with room writes the
// files as if the disk had never been full.
TEST_F(SavedMatchTest, WhatAFullDiskKeptFromTheFilesIsWrittenByTheNextSave) {
    const auto files = [](const std::filesystem::path& folder) {
        std::map<std::string, std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            contents[file.path().filename().string()] = readFile(file);
        }
        return contents;
    };
    const auto play = [&](const std::filesystem::path& folder, bool isDiskFull) {
        Launch next(folder);
        ASSERT_TRUE(send(next.engine, "load").result);
        // Taken after the load and compared while the disk is full, to show that failed writes
        // leave neither a changed file nor a new one.
        const auto before = files(folder);
        DebugLog log;
        std::optional<FullDisk> full;
        if (isDiskFull) full.emplace();
        EXPECT_TRUE(send(next.engine, "action", {"2A"}).result);
        // The braces run the two commands in the order written, and both must report success
        // whether or not the files could be written.
        const std::pair<JsonCmd, const char*> replies[] = {{send(next.engine, "save"), "セーブ成功"},
                                                           {send(next.engine, "setS", {"gm", 2}), "設定成功！\ngm:2"}};
        for (const auto& [reply, line] : replies) {
            EXPECT_TRUE(reply.result) << reply.cmd;
            EXPECT_THAT(reply.messages, ElementsAre(line)) << reply.cmd;
        }
        EXPECT_EQ(RecvDataGetSetting::get(send(next.engine, "getS", {"gm"}).recvData).value().value, 2);
        full.reset();
        if (isDiskFull) {
            EXPECT_EQ(files(folder), before);
            for (const char* name : {"Save.json", "Score.json", "Setting.json"}) {
                EXPECT_THAT(log.lines,
                            testing::Contains(testing::HasSubstr(std::string(name) + " was not written")).Times(1));
            }
        }
        next.clock.advance(1);
        EXPECT_THAT(send(next.engine, "save").messages, ElementsAre("セーブ成功"));
        EXPECT_EQ(SavedMatch::read().value().stateWord, "wait_init_kyoku");
    };
    // Copied before either run, so both start from the same files; the run with room supplies the
    // result that the other has to match.
    const TempFolder roomy;
    std::filesystem::copy(mFolder.path(), roomy.path());
    play(roomy.path(), false);
    play(mFolder.path(), true);
    // Equal files could also mean that neither run had counted the hand, so the counter is checked
    // as well.
    EXPECT_EQ(json::parse(readFile(mFolder.path() / "Score.json"))["mDic"]["kCompNum"], 1);
    EXPECT_EQ(files(mFolder.path()), files(roomy.path()));
}

}  // namespace
}  // namespace tilvane::test
