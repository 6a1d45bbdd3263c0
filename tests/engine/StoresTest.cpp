/*
 * Runs the settings, score and rule stores against real JSON files in a temporary folder. A test
 * starts a run, changes values through the stores, then checks either the files themselves, parsed
 * apart from the stores, or the values that a fresh run on the same folder reads back. That split
 * tells what is held in memory from what has reached the disk, which matters most where writes are
 * made to fail. The later tests plant files with missing, unknown or unreadable values before the
 * run starts, since a store reads its file at first use. The last two cover code that depends on
 * stored settings or on the evaluator's names.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <sstream>
#include <tuple>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/File.h"
#include "base/GetText.h"
#include "base/KeyValueStore.h"
#include "engine/JsonCmd.h"
#include "engine/StoreCommands.h"
#include "engine/store/PlayerNames.h"
#include "engine/store/Rule.h"
#include "engine/store/Score.h"
#include "engine/store/Setting.h"
#include "engine/store/YakuHurigana.h"
#include "evaluator/Mah.h"
#include "support/FullDisk.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::replaceFile;

// One run of the game over a data folder.
struct Stores {
    explicit Stores(const fs::path& folder) : files(test::storesIn(folder)) {}

    // Members are built in this order and destroyed in reverse, so the files are open before a
    // store exists and outlive all three.
    KeyValueStore files;
    Setting setting;
    Score score;
    Rule rule;
};

class StoresTest : public testing::Test {
protected:
    // Each call is a new run over the same folder. Used as a temporary, as in
    // start().score.get(...), the run ends with its statement, so the next call can only know what
    // was written.
    Stores start() const { return Stores(mFolder.path()); }
    fs::path file(const std::string& name) const { return mFolder.path() / (name + ".json"); }
    // Reads the disk and not a store's memory; a missing or broken file therefore fails the test
    // here.
    json stored(const std::string& name) const { return json::parse(readFile(file(name))); }

    test::TempFolder mFolder;
};

TEST_F(StoresTest, EachStoreWritesItsDefaultsAtItsFirstUse) {
    Stores run = start();
    // Building the stores writes nothing; the first get or print does.
    EXPECT_TRUE(fs::is_empty(mFolder.path()));

    // Asking for one key writes the whole map of eight defaults, not just the key asked for.
    EXPECT_EQ(run.setting.get("gSpeed"), 200);
    EXPECT_EQ(stored("Setting"), R"({"mDic": {"playerNum": 4, "gSpeed": 200, "cpuLV": 1, "seVol": 100, "gm": 0,
        "auDAfRiChi": 1, "nakiSkip": 0, "nameType": 1}})"_json);

    // Printing the score list brings out two files: the 21 plain counters go to Score, while the
    // 40 slots of yList have a file of their own and add no line to the list.
    EXPECT_EQ(std::ranges::count(run.score.printList(), '\n'), 21);
    EXPECT_EQ(stored("Score")["mDic"].size(), 21U);
    EXPECT_EQ(stored("Yaku"), json({{"mYakuDic", {{"yList", std::vector<int>(40)}}}}));

    // The rules have not been used yet, so the work of the other two stores must not have created
    // their file.
    EXPECT_FALSE(fs::exists(file("Rule")));
    EXPECT_EQ(run.rule.get("start"), 3);
    EXPECT_EQ(stored("Rule")["mDic"].size(), 73U);
}

TEST_F(StoresTest, ChangesAndResetsReachTheNextStart) {
    EXPECT_EQ(start().setting.set("gm", 5), SetResult::Done);
    EXPECT_EQ(start().score.set("kWinNum", 12, 99), SetResult::Done);
    // The value comes before the index: this puts 2 in slot 39, the last of the 40. Slot 0, which
    // is what get reads when no index is given, stays 0.
    EXPECT_EQ(start().score.set("yList", 2, 39), SetResult::Done);
    EXPECT_TRUE(start().setting.isEqual("gm", 5));
    EXPECT_EQ(start().score.get("kWinNum"), 12);
    EXPECT_EQ(start().score.get("yList", 39), 2);
    EXPECT_EQ(start().score.get("yList"), 0);

    // One reset clears both score files, the counters and yList, and leaves the settings alone: gm
    // still reads 5 until its own store is reset.
    EXPECT_TRUE(start().score.reset());
    EXPECT_EQ(start().score.get("kWinNum"), 0);
    EXPECT_EQ(start().score.get("yList", 39), 0);
    EXPECT_EQ(start().setting.get("gm"), 5);
    EXPECT_TRUE(start().setting.reset());
    EXPECT_EQ(start().setting.get("gm"), 0);
}

TEST_F(StoresTest, PrintsValuesAndRefusesKeysWithoutADefault) {
    Stores run = start();
    // The same value prints differently by store: 0 in a setting is OFF and 1 in a rule is ON, but
    // a score of 1 stays a number. A slot of yList prints under its yaku's name, so index 1 gives
    // リーチ. Indexes 40 and -1 lie just outside the 40 slots and are refused like an unknown key,
    // and the rules word their refusal differently.
    const struct {
        IntegerStore& store;
        const char* key;
        int index;
        int value;
        SetResult result;
        const char* line;
    } cases[] = {
        {run.setting, "gSpeed", 0, 150, SetResult::Done, "gSpeed:150"},
        {run.setting, "gSpeed", 0, 0, SetResult::Done, "gSpeed:OFF"},
        {run.rule, "nJoker", 0, 1, SetResult::Done, "nJoker:ON"},
        {run.score, "kWinNum", 0, 1, SetResult::Done, "kWinNum:1"},
        {run.score, "yList", 1, 3, SetResult::Done, "リーチ:3"},
        {run.setting, "volume", 0, 9, SetResult::UnknownKey, "読み込みミス。項目がありません:volume"},
        {run.score, "yList", 40, 9, SetResult::UnknownKey, "読み込みミス。項目がありません:yList"},
        {run.score, "yList", -1, 9, SetResult::UnknownKey, "読み込みミス。項目がありません:yList"},
        {run.rule, "eSBCJ", 0, 9, SetResult::UnknownKey, "読み込みミス。ルールがありません:eSBCJ"},
    };
    for (const auto& [store, key, index, value, result, line] : cases) {
        EXPECT_EQ(store.set(key, value, index), result) << line;
        // A refused key reads as 0, so the 9 offered to it must not show up anywhere.
        EXPECT_EQ(store.get(key, index), result == SetResult::Done ? value : 0) << line;
        EXPECT_EQ(store.print(key, index), line);
    }
}

TEST_F(StoresTest, WritesOnlyTheFileThatChangedAndOnlyAfterAnUpdate) {
    Stores run = start();
    run.score.set("kWinNum", INT_MAX);
    // With both files gone, a file that appears later proves that a write took place.
    fs::remove(file("Score"));
    fs::remove(file("Yaku"));

    // Setting the value already held and already written succeeds without a write; the empty
    // folder seen inside the update below depends on that.
    EXPECT_EQ(run.score.set("kWinNum", INT_MAX), SetResult::Done);
    EXPECT_TRUE(run.score.update([&] {
        // The counter already stands at INT_MAX, so this increment has nothing to change. That is
        // why the score file is still absent after the update.
        run.score.increment("kWinNum");
        run.score.increment("yList", 7);
        run.score.increment("yList", 7);
        // Writes wait until the callback returns, so the folder is still empty after three
        // increments.
        EXPECT_TRUE(fs::is_empty(mFolder.path()));
    }));
    // Both increments of slot 7 arrive in a single write of the file that changed.
    EXPECT_EQ(stored("Yaku")["mYakuDic"]["yList"][7], 2);
    EXPECT_FALSE(fs::exists(file("Score")));

    // Outside an update an increment is written at once.
    run.score.increment("ronNum");
    EXPECT_EQ(stored("Score")["mDic"]["ronNum"], 1);
}

// A change that could not be written is reported, and the game goes by it; the file keeps the last good value until
// the store is written again, by its next set or by a save.
TEST_F(StoresTest, AFailedWriteIsReportedAndKeptForTheNextWrite) {
    Stores run = start();
    run.score.set("kWinNum", 3);
    run.score.set("yList", 2, 5);
    {
        // The disk counts as full only while this object lives, so the inner block marks exactly
        // which writes fail.
        const test::FullDisk full;
        EXPECT_EQ(run.score.set("kWinNum", 4), SetResult::WriteFailed);
        EXPECT_EQ(run.score.set("kWinNum", 4), SetResult::WriteFailed) << "a repeat must not pass as written";
        // The failed 4 is the value in play, so the increment makes it 5 although the file still
        // says 3.
        EXPECT_FALSE(run.score.update([&] { run.score.increment("kWinNum"); }));
        EXPECT_EQ(run.score.get("kWinNum"), 5);

        // Not even the defaults could be written here.
        EXPECT_EQ(run.setting.set("gSpeed", 150), SetResult::WriteFailed);
        EXPECT_EQ(run.setting.getApplied("gSpeed"), 150);
        // A flush tries the held writes again and reports failure while any of them still cannot
        // be written.
        EXPECT_FALSE(run.files.flushPending());
    }
    EXPECT_EQ(stored("Score")["mDic"]["kWinNum"], 3);
    EXPECT_FALSE(fs::exists(file("Setting")));

    // The value equals the one in memory, yet it must be written, because the last attempt failed.
    // Skipping equal values is right only when the file already holds them.
    EXPECT_EQ(run.score.set("kWinNum", 5), SetResult::Done) << "the value held is written";
    EXPECT_EQ(start().score.get("kWinNum"), 5);
    EXPECT_TRUE(run.files.flushPending());
    // The settings file never existed, so the flush has to write the full map: seven defaults and
    // the changed gSpeed.
    EXPECT_EQ(stored("Setting")["mDic"].size(), 8U);
    EXPECT_EQ(start().setting.get("gSpeed"), 150);

    // A reset goes through every file, whichever of them fails.
    {
        const test::FullDisk full;
        EXPECT_FALSE(run.score.reset());
    }
    // Memory is already cleared while the file still holds 2. The flush further down then brings
    // both score files to zero, which shows that the failure on one did not stop the reset of the
    // other.
    EXPECT_EQ(run.score.get("yList", 5), 0);
    EXPECT_EQ(start().score.get("yList", 5), 2);
    EXPECT_TRUE(run.files.flushPending());
    EXPECT_EQ(start().score.get("kWinNum"), 0);
    EXPECT_EQ(start().score.get("yList", 5), 0);
}

// A read-only folder refuses the draft that each write begins with. Permissions do not bind root, and a folder in the
// draft's place is put out of the way, so the stores' folder is emptied and removed: a removed folder takes no file
// from anyone, and the stores keep to the folder they opened.
TEST_F(StoresTest, AFolderThatTakesNoNewFileKeepsTheLastGoodValues) {
    Stores run = start();
    run.score.set("kWinNum", 3);
    run.setting.set("gSpeed", 150);
    // The suffix is added to the path's text, not joined with a slash, which makes the new folder
    // a neighbour of the old one. A child would vanish or block the removal below.
    const fs::path kept = mFolder.path().string() + "-kept";
    fs::create_directory(kept);
    // The files have to be moved out first, since fs::remove takes only an empty directory.
    for (const auto& entry : fs::directory_iterator(mFolder.path())) fs::rename(entry, kept / entry.path().filename());
    fs::remove(mFolder.path());
    EXPECT_EQ(run.score.set("kWinNum", 4), SetResult::WriteFailed);
    EXPECT_EQ(run.setting.set("gSpeed", 100), SetResult::WriteFailed);
    EXPECT_FALSE(run.files.flushPending());
    // Putting the folder back under its old name lets the next run find the files as they were
    // before the failed writes.
    fs::rename(kept, mFolder.path());
    EXPECT_EQ(run.score.get("kWinNum"), 4) << "what could not be written stays in play";

    Stores next = start();
    EXPECT_EQ(next.score.get("kWinNum"), 3);
    EXPECT_EQ(next.setting.get("gSpeed"), 150);
}

TEST_F(StoresTest, AnotherVersionsMapIsKeptAndReadThroughTheDefaults) {
    // This map lacks most settings and has a key without a default; the list below it has 2 of its
    // 40 slots.
    replaceFile(file("Setting"), R"({"mDic": {"seVol": 30, "retired": 7}})");
    replaceFile(file("Yaku"), R"({"mYakuDic": {"yList": [0, 5]}})");
    Stores run = start();

    EXPECT_EQ(run.setting.get("gSpeed"), 200);
    // Zero is already the default of nakiSkip, but the file has no such key, so the set is still
    // written. Only that key is added; the other defaults are not copied into the file.
    EXPECT_EQ(run.setting.set("nakiSkip", 0), SetResult::Done);
    EXPECT_EQ(stored("Setting"), R"({"mDic": {"seVol": 30, "retired": 7, "nakiSkip": 0}})"_json);

    // Writing slot 20 stretches the stored list [0, 5] to all 40 slots: the 5 stays in slot 1 and
    // the gaps become 0.
    run.score.increment("yList", 20);
    std::vector<int> counts(40);
    counts[1] = 5;
    counts[20] = 1;
    EXPECT_EQ(stored("Yaku")["mYakuDic"]["yList"], json(counts));
}

// A value that this version cannot read is kept for whichever version wrote it, and reads as the default.
TEST_F(StoresTest, ValuesThatCannotBeReadAreKeptAndReadAsTheDefaults) {
    // Each zero brings its own leading comma, so the text can follow the elements already in a
    // list: 8 of them and zeros(32), or 2 and zeros(38), both make 40.
    const auto zeros = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += ", 0";
        return text;
    };
    // Only integers that fit an int are readable. 150.0 is a fraction by type even though it is
    // whole, and 4294967299 is 2^32 + 3, which would pass for 3 if it were cut to 32 bits.
    // Likewise -2147483649 is one below INT_MIN and 4294967296 would be cut to 0. The fields after
    // the content give the expected reads, a change to make, and the file that must result.
    const struct {
        const char* name;
        std::string content;
        std::vector<std::tuple<const char*, int, int>> reads;  // Key, index and value.
        std::function<void(Stores&)> change;
        std::string after;
    } cases[] = {
        {"Setting",
         R"({"mDic": {"gSpeed": 150.0, "seVol": "50", "gm": 4294967299, "cpuLV": [2], "nameType": {"value": 2},
            "nakiSkip": true, "playerNum": null, "oldText": "x", "oldReal": 0.25, "oldFlag": false, "oldNull": null,
            "oldList": [1, "a", [2, {"b": null}]], "oldMap": {"deep": {"er": [1.5e300, {}]}}}, "other": [1]})",
         {{"gSpeed", 0, 200},
          {"seVol", 0, 100},
          {"gm", 0, 0},
          {"cpuLV", 0, 1},
          {"nameType", 0, 1},
          {"nakiSkip", 0, 0},
          {"playerNum", 0, 4},
          {"auDAfRiChi", 0, 1},
          {"oldText", 0, 0}},
         [](Stores& run) {
             // This key is absent from the file and gets added; the next one holds the text "50",
             // which is not the number 50, so it is replaced by an integer.
             run.setting.set("auDAfRiChi", 0);
             run.setting.set("seVol", 50);
         },
         R"({"mDic": {"gSpeed": 150.0, "seVol": 50, "gm": 4294967299, "cpuLV": [2], "nameType": {"value": 2},
            "nakiSkip": true, "playerNum": null, "oldText": "x", "oldReal": 0.25, "oldFlag": false, "oldNull": null,
            "oldList": [1, "a", [2, {"b": null}]], "oldMap": {"deep": {"er": [1.5e300, {}]}}, "auDAfRiChi": 0},
            "other": [1]})"},
        {"Score",
         R"({"mDic": {"kWinNum": 12, "kCompNum": 40, "bogus": "x", "ronNum": 2.5, "ryuNum": -2147483649,
            "manNum": "3", "hManNum": [3], "oldList": [{}], "oldMap": {"a": {"b": [null]}}}})",
         {{"kWinNum", 0, 12},
          {"kCompNum", 0, 40},
          {"ronNum", 0, 0},
          {"ryuNum", 0, 0},
          {"manNum", 0, 0},
          {"hManNum", 0, 0},
          {"bestGScore", 0, 0}},
         [](Stores& run) {
             // A readable count goes from 12 to 13. The unreadable 2.5 counts as its default 0, so
             // the increment replaces it with 1.
             run.score.increment("kWinNum");
             run.score.increment("ronNum");
         },
         R"({"mDic": {"kWinNum": 13, "kCompNum": 40, "bogus": "x", "ronNum": 1, "ryuNum": -2147483649,
            "manNum": "3", "hManNum": [3], "oldList": [{}], "oldMap": {"a": {"b": [null]}}}})"},
        {"Yaku",
         R"({"mYakuDic": {"yList": [0, 5, null, "x", 2.5, 4294967296, [1], 7], "old": {"a": [true]}}})",
         {{"yList", 1, 5},
          {"yList", 2, 0},
          {"yList", 3, 0},
          {"yList", 4, 0},
          {"yList", 5, 0},
          {"yList", 6, 0},
          {"yList", 7, 7},
          {"yList", 8, 0}},
         [](Stores& run) {
             // Here 9 is the value and 3 the index: the "x" in slot 3 is replaced and slot 7 goes
             // from 7 to 8. The null, 2.5, 4294967296 and [1] are not touched and stay, even
             // though the whole list is rewritten and filled up to 40.
             run.score.set("yList", 9, 3);
             run.score.increment("yList", 7);
         },
         R"({"mYakuDic": {"yList": [0, 5, null, 9, 2.5, 4294967296, [1], 8)" + zeros(32) +
             R"(], "old": {"a": [true]}}})"},
        {"Yaku",
         R"({"mYakuDic": {"yList": 3}})",
         {{"yList", 0, 0}, {"yList", 1, 0}, {"yList", 39, 0}},
         [](Stores& run) { run.score.increment("yList", 1); },
         R"({"mYakuDic": {"yList": [0, 1)" + zeros(38) + "]}}"},
    };
    for (const auto& [name, content, reads, change, after] : cases) {
        SCOPED_TRACE(content);
        // All cases share one folder, so files left by the case before have to go before the new
        // content is planted.
        for (const auto& entry : fs::directory_iterator(mFolder.path())) fs::remove(entry.path());
        replaceFile(file(name), content);
        Stores run = start();
        for (const auto& [key, index, value] : reads) {
            // The name is a plain character pointer; comparing it with a std::string compares the
            // text and not the address. Both Score and Yaku are read through the score store.
            IntegerStore& store = name == std::string("Setting") ? static_cast<IntegerStore&>(run.setting) : run.score;
            EXPECT_EQ(store.get(key, index), value) << key << ' ' << index;
        }
        EXPECT_EQ(readFile(file(name)), content) << "reading alone writes nothing";

        change(run);
        // Compared as text, so that a fraction that happens to be whole does not pass for an integer.
        EXPECT_EQ(stored(name).dump(), json::parse(after).dump());
        // Unreadable values inside a proper map are no reason to set the file aside.
        EXPECT_FALSE(fs::exists(file(name).string() + ".damaged-1"));
    }
}

TEST_F(StoresTest, TheListShowsUnknownKeysAsSuchAndUnreadableValuesAsTheirDefaults) {
    replaceFile(file("Score"), R"({"mDic":{"kWinNum":12,"kCompNum":40,"bogus":"x","ronNum":2.5}})");
    replaceFile(file("Setting"), R"({"mDic":{"gSpeed":150.0,"seVol":7}})");
    Stores run = start();

    // Splits the list into lines so that they can be compared without regard to order. Only keys
    // present in the file are listed: four here, not the 21 of a fresh score file.
    const auto lines = [](const std::string& list) {
        std::vector<std::string> split;
        std::istringstream stream(list);
        for (std::string line; std::getline(stream, line);) split.push_back(line);
        return split;
    };
    EXPECT_THAT(
        lines(run.score.printList()),
        testing::UnorderedElementsAre("kWinNum:12", "kCompNum:40", "読み込みミス。項目がありません:bogus", "ronNum:0"));
    EXPECT_THAT(lines(run.setting.printList()), testing::UnorderedElementsAre("gSpeed:200", "seVol:7"));
}

TEST_F(StoresTest, OnlyAFileWithoutAMapUnderItsEntryIsSetAside) {
    // Four ways to have no map: text cut off before its closing braces, null, a list and a string.
    const std::pair<const char*, const char*> cases[] = {
        {"Score", R"({"mDic": {"kWinNum": 3)"},
        {"Score", R"({"mDic": null})"},
        {"Score", R"({"mDic": [1]})"},
        {"Yaku", R"({"mYakuDic": "yList"})"},
    };
    // Leaves both score files on disk with their defaults, which each round reads before it
    // damages one of them.
    start().score.reset();
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(content);
        const json defaults = stored(name);
        replaceFile(file(name), content);
        // Reading a plain counter is enough to have the Yaku file checked and replaced too.
        EXPECT_EQ(start().score.get("kWinNum"), 0);
        EXPECT_EQ(stored(name), defaults);

        const fs::path aside = file(name).string() + ".damaged-1";
        EXPECT_EQ(readFile(aside), content);
        // Removed so that the next round cannot mistake this copy for its own.
        fs::remove(aside);
    }

    // A file that lacks the entry keeps what else it holds.
    replaceFile(file("Score"), R"({"other": {"kWinNum": 3}})");
    EXPECT_EQ(start().score.get("kWinNum"), 0);
    EXPECT_EQ(stored("Score")["other"], R"({"kWinNum": 3})"_json);
    // The missing entry is added with all its 21 defaults beside the foreign one.
    EXPECT_EQ(stored("Score")["mDic"].size(), 21U);
    EXPECT_FALSE(fs::exists(file("Score").string() + ".damaged-1"));
}

// Every reader is given what the settings screen could have written: the nearer end of a slider, the default for a
// choice that names none, and on for a switch that is not off. The file keeps what it holds.
TEST_F(StoresTest, AStoredSettingIsAppliedAsAValueThatTheScreenCanWrite) {
    // Pairs of a stored value and the value applied. For gSpeed, zero and below give 100, while 1
    // to 89 rise to 90 and anything over 300 falls to 300. A gm of 3 names no choice and becomes
    // the default 0, a switch at -1 or 7 is on, and cpuLV passes through unchanged even at the
    // ends of int.
    const struct {
        const char* key;
        std::vector<std::pair<int, int>> storedAndApplied;
    } cases[] = {
        {"gSpeed",
         {{INT_MIN, 100},
          {-1, 100},
          {0, 100},
          {1, 90},
          {89, 90},
          {90, 90},
          {91, 91},
          {299, 299},
          {300, 300},
          {301, 300},
          {INT_MAX, 300}}},
        {"seVol", {{INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 1}, {99, 99}, {100, 100}, {101, 100}, {INT_MAX, 100}}},
        {"gm", {{INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}, {5, 0}, {INT_MAX, 0}}},
        {"nameType", {{INT_MIN, 1}, {-1, 1}, {0, 0}, {2, 2}, {3, 1}, {INT_MAX, 1}}},
        {"auDAfRiChi", {{INT_MIN, 1}, {-1, 1}, {0, 0}, {1, 1}, {2, 1}, {7, 1}, {INT_MAX, 1}}},
        {"nakiSkip", {{INT_MIN, 1}, {-1, 1}, {0, 0}, {1, 1}, {2, 1}, {7, 1}, {INT_MAX, 1}}},
        {"playerNum", {{INT_MIN, 2}, {1, 2}, {2, 2}, {4, 4}, {5, 4}, {INT_MAX, 4}}},
        {"cpuLV", {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}},
    };
    for (const auto& [key, storedAndApplied] : cases) {
        for (const auto& [value, applied] : storedAndApplied) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(value));
            const std::string content = json({{"mDic", {{key, value}}}}).dump();
            replaceFile(file("Setting"), content);
            Stores run = start();
            // The store's answer and the static function must agree, so that code with only a raw
            // value at hand gets the same result.
            EXPECT_EQ(run.setting.getApplied(key), applied);
            EXPECT_EQ(Setting::usableValue(key, value), applied);
            // The command gives what is stored, as its callers have always been given it.
            JsonCmd command = JsonCmd::create("getS", {key});
            ASSERT_TRUE(runStoreCommand(command));
            EXPECT_EQ(RecvDataGetSetting::get(command.recvData).value().value, value);
            EXPECT_EQ(run.setting.get(key), value);
            // Applying a value never corrects the file, even when the two differ.
            EXPECT_EQ(readFile(file("Setting")), content);
        }
    }
    // A key without a default applies as 0, just as get reads it.
    EXPECT_EQ(start().setting.getApplied("volume"), 0);
}

TEST_F(StoresTest, TheSettingChoosesThePlayerNames) {
    Stores run = start();
    const GetText english("en", test::assetDir() / "locale");
    PlayerNames names;
    // Names taken before the first update are those of type 0, although the stored default of
    // nameType is 1.
    EXPECT_EQ(names.getName(1), "Nobunaga");
    for (const auto& [type, name] :
         {std::pair{2, "CPU1"}, {1, "Taro"}, {0, "Nobunaga"}, {7, "Taro"}, {INT_MIN, "Taro"}, {-1, "Taro"}}) {
        run.setting.set("nameType", type);
        // A change of the setting reaches the names only through this call. Types 7, -1 and
        // INT_MIN name no choice and give the names of type 1.
        names.updateNamesType();
        EXPECT_EQ(names.getName(0), "You");
        EXPECT_EQ(names.getName(1), name);
        // An index past the last name gives an empty text.
        EXPECT_EQ(names.getName(10), "");
    }
}

// Looks up each evaluator name in the table of readings. A name spelled differently on the two
// sides would find nothing and turn up as an extra entry in the list below.
TEST(YakuHuriganaTest, SpellsEveryNameAsTheEvaluatorDoes) {
    std::vector<std::string_view> withoutReading;
    for (int yaku = 0; yaku < evaluator::Mah::YAKU_MAX; ++yaku) {
        const std::string_view name = evaluator::Mah::GetYakuName(yaku);
        if (YakuHurigana::getHurigana(name).empty()) withoutReading.push_back(name);
    }
    EXPECT_THAT(withoutReading, testing::ElementsAre("役無し", "リーチ", "一発", "役牌", "ドラ", "ダブルリーチ"));
    EXPECT_EQ(YakuHurigana::getHurigana("平和"), "ピンフ");
    // The lookup wants the exact name; one with its han count attached is not found.
    EXPECT_EQ(YakuHurigana::getHurigana("平和(1飜)"), "");
}

}  // namespace
}  // namespace tilvane
