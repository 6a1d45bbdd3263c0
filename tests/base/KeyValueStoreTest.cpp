/*
 * Runs KeyValueStore and LocalStore against real files in a temporary folder. A store is opened by
 * name, changed through data() and written by flush() or flushPending(); a second KeyValueStore on
 * the same folder then shows what reached the disk and not just the memory. Failures come from a
 * simulated full disk, from refused system calls, and from things planted at the file's name or at
 * that of its draft, which adds ".new". What cannot be used is kept beside the file under a name
 * ending in ".damaged-" and a number.
 */
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <variant>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/KeyValueStore.h"
#include "support/DebugLog.h"
#include "support/FullDisk.h"
#include "support/Impostors.h"
#include "support/Refusals.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::replaceFile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Byte for byte, of any size; "" for no file.
std::string bytesOf(const fs::path& file) {
    // readFile() has a size limit that one of the planted files exceeds, so this goes through a
    // stream. A stream that could not open is at its end at once, which gives the empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Entries come in no fixed order, so a test that expects several names must compare them
// unordered. Since drafts are listed too, this also shows whether a write cleaned up behind it.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Changes one entry in memory and flushes at once. After false the value is still in data(),
// waiting for a later flush.
bool write(LocalStore& store, const json& value) {
    store.data()["save1"] = value;
    return store.flush();
}

class KeyValueStoreTest : public testing::Test {
protected:
    test::DebugLog mLog;
    test::TempFolder mFolder;
    // Built from mFolder, so it must stay declared after it.
    const fs::path mFile = mFolder.path() / "Save.json";
};

TEST_F(KeyValueStoreTest, WhatIsFlushedIsThereAtTheNextStart) {
    // Three levels are missing. The first flush has to make them.
    const fs::path folder = mFolder.path() / "not/yet/made";
    {
        KeyValueStore stores = test::storesIn(folder);
        // Opening a store without a file gives an empty map and creates nothing, as the list of
        // names shows further down.
        EXPECT_TRUE(stores.open("Unwritten").data().empty());
        ASSERT_TRUE(write(stores.open("Save"), {{"header", "東1局"}}));
        // Changed after the flush. The stores go out of scope next, which must not write the
        // entry.
        stores.open("Save").data()["unflushed"] = 1;
    }
    EXPECT_THAT(namesIn(folder), ElementsAre("Save.json"));
    EXPECT_EQ(test::storesIn(folder).open("Save").data(), R"({"save1": {"header": "東1局"}})"_json);
    // A file that is not there yet is the normal first start and earns no debug line.
    EXPECT_THAT(mLog.lines, testing::IsEmpty());
}

TEST_F(KeyValueStoreTest, ReadersOfOneNameShareItAndFindOnlyIntegers) {
    KeyValueStore stores;
    // The values sit on and just outside the limits of int. 18446744073709551615 is there because
    // narrowing it would give -1, a wrong number that looks valid.
    ASSERT_TRUE(write(stores.open("Save"), R"({"min": -2147483648, "max": 2147483647, "under": -2147483649,
        "over": 2147483648, "wraps": 18446744073709551615, "real": 1.5, "text": "1", "flag": true})"_json));
    // A number where a map of keys is expected: looking inside it must give nothing instead of
    // throwing.
    stores.open("Save").data()["flat"] = 7;

    // Opened again under the same name, this is the store that was just changed, so even the
    // unflushed "flat" is in it.
    const LocalStore& store = stores.open("Save");
    EXPECT_EQ(store.findInteger("save1", "min"), INT_MIN);
    EXPECT_EQ(store.findInteger("save1", "max"), INT_MAX);
    for (const char* key : {"under", "over", "wraps", "real", "text", "flag", "absent"}) {
        EXPECT_EQ(store.findInteger("save1", key), std::nullopt) << key;
    }
    EXPECT_EQ(store.findInteger("flat", "min"), std::nullopt);
    // Stores of different names share no entries.
    EXPECT_EQ(stores.open("Other").findInteger("save1", "min"), std::nullopt);
}

// Nothing is lost to a full disk: the entries wait in memory until a flush finds room, and the file stays whole. A
// failed write is tried again only at a later moment, since the disk has had no time to change before.
TEST_F(KeyValueStoreTest, AFullDiskLeavesTheFileWholeAndTheEntriesPendingUntilThereIsRoom) {
    // Flushes with no advance() between them count as the same moment, and a failed write is not
    // tried again within it.
    Clock clock;
    const std::string loaded = R"({"save1": "loaded"})";
    replaceFile(mFile, loaded);
    KeyValueStore stores = test::storesIn(mFolder.path());
    LocalStore& store = stores.open("Save");
    // Changed but never flushed, so it is not pending. The later calls of flushPending() must not
    // write it.
    stores.open("Unflushed").data()["save1"] = 1;
    {
        const test::FullDisk full;
        EXPECT_FALSE(write(store, "played"));
        EXPECT_FALSE(stores.flushPending());
        EXPECT_FALSE(write(store, "played on"));
        clock.advance(0.01);
        // Time has moved on, so this is a real second attempt, and it fails because the disk is
        // still full.
        EXPECT_FALSE(stores.flushPending());
    }
    EXPECT_EQ(store.data()["save1"], "played on");
    // The old content is intact because the new one goes to a draft first, and the draft of the
    // failed write is gone as well.
    EXPECT_EQ(readFile(mFile), loaded);
    EXPECT_THAT(namesIn(mFolder.path()), ElementsAre("Save.json"));
    // Four flushes were asked for but just two tried: the first, and the one after the clock
    // moved.
    EXPECT_THAT(mLog.lines, Contains(HasSubstr("Save.json was not written")).Times(2));
    // The disk has room again, yet no time has passed since the last failure, so the store stays
    // pending.
    EXPECT_FALSE(stores.flushPending());
    EXPECT_TRUE(store.isPending());

    clock.advance(0.01);
    EXPECT_TRUE(stores.flushPending());
    EXPECT_EQ(test::storesIn(mFolder.path()).open("Save").data()["save1"], "played on");
    // Only a store whose write failed is written again, and only once.
    fs::remove(mFile);
    // With nothing pending this succeeds without writing. The file just removed would otherwise be
    // back, and so would one for "Unflushed".
    EXPECT_TRUE(stores.flushPending());
    EXPECT_TRUE(fs::is_empty(mFolder.path()));
}

// As a program tells its user: the first failed write of each store, and at the end those still unwritten.
TEST_F(KeyValueStoreTest, TellsOfTheFirstFailedWriteOfEachStoreAndGivesThoseStillUnwritten) {
    Clock clock;
    std::vector<std::string> told;
    KeyValueStore stores(std::make_shared<const Folder>(mFolder.path()),
                         {.firstFailure = [&](const fs::path& file, const std::string& reason) {
                             told.push_back(file.string() + ": " + reason);
                         }});
    // Opened but never written, so it must appear neither among the failures nor among the pending
    // files.
    stores.open("Memory");
    // Moves the clock first, so that each call makes a real attempt and does not fall into the
    // moment of the last failure. The disk is full just until the lambda returns.
    const auto failAgain = [&](const char* name) {
        const test::FullDisk full;
        clock.advance(0.01);
        EXPECT_FALSE(write(stores.open(name), "lost"));
    };
    // Two rounds over two stores make four failed writes, of which the listener hears the first of
    // each store.
    for (int time = 0; time < 2; ++time) {
        for (const char* name : {"Save", "Score"}) failAgain(name);
    }
    ASSERT_TRUE(write(stores.open("Setting"), "kept"));
    const fs::path save = mFolder.path() / "Save.json";
    const fs::path score = mFolder.path() / "Score.json";
    // The reason names the step and the system's text for EFBIG, since the simulated full disk
    // shows itself as a limit on file size.
    EXPECT_THAT(told,
                ElementsAre(save.string() + ": write: File too large", score.string() + ": write: File too large"));
    EXPECT_THAT(stores.pendingFiles(), ElementsAre(save, score));

    clock.advance(0.01);
    ASSERT_TRUE(write(stores.open("Save"), "kept"));
    EXPECT_THAT(stores.pendingFiles(), ElementsAre(score));
    // A good write in between does not start the telling anew: "Save" is pending again, but told
    // still has two lines.
    failAgain("Save");
    EXPECT_EQ(told.size(), 2U);
    EXPECT_THAT(stores.pendingFiles(), ElementsAre(save, score));
}

// Without the file layer's care, SIGXFSZ would end the process in the middle of the write and leave the draft.
TEST_F(KeyValueStoreTest, AWritePastTheFileSizeLimitFailsAndThePlayGoesOn) {
    const std::string loaded = R"({"save1": "loaded"})";
    replaceFile(mFile, loaded);
    // Covers both states that the signal can be in beforehand. If the program blocks SIGXFSZ
    // itself, a signal raised by the write would stay pending and strike when it is unblocked.
    for (const bool isHeldAlready : {false, true}) {
        SCOPED_TRACE(isHeldAlready ? "signal blocked by the program" : "signal as the system leaves it");
        // The statement runs in a child process, so the size limit and the signal mask do not
        // reach other tests. Writing 100,000 characters crosses the limit of 4096 bytes. Exit code
        // 0 means that the write failed, the store is still pending and unblocking the signal did
        // not end the child.
        EXPECT_EXIT(
            {
                sigset_t signal;
                sigemptyset(&signal);
                sigaddset(&signal, SIGXFSZ);
                if (isHeldAlready) pthread_sigmask(SIG_BLOCK, &signal, nullptr);
                KeyValueStore stores = test::storesIn(mFolder.path());
                const test::FullDisk full(4096);
                const bool isWritten = write(stores.open("Save"), std::string(100'000, 'x'));
                const bool isPending = stores.open("Save").isPending();
                // Nothing may be left to end the process later.
                pthread_sigmask(SIG_UNBLOCK, &signal, nullptr);
                std::_Exit(!isWritten && isPending ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        // The parent sees the same folder: the old file is unchanged and no draft was left by the
        // child.
        EXPECT_EQ(readFile(mFile), loaded);
        EXPECT_THAT(namesIn(mFolder.path()), ElementsAre("Save.json"));
    }
}

// Whatever stands in the draft's name is put out of the way, never written through.
TEST_F(KeyValueStoreTest, ADraftPlantedInTheWayLeadsTheWriteNowhereElse) {
    const test::TempFolder elsewhere;
    const fs::path target = elsewhere.path() / "target";
    const fs::path draft = mFile.string() + ".new";
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link to a file", [&] { fs::create_symlink(target, draft); }},
        {"a link to no file yet", [&] { fs::create_symlink(elsewhere.path() / "made", draft); }},
        {"a second name of a file", [&] { fs::create_hard_link(target, draft); }},
        {"a stale draft", [&] { replaceFile(draft, "{ half"); }},
    };
    KeyValueStore stores = test::storesIn(mFolder.path());
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        // Comes before plant(), because a hard link can be made only to a file that exists. It
        // also renews the text that a write through the draft would have changed.
        replaceFile(target, "not ours");
        plant();
        ASSERT_TRUE(write(stores.open("Save"), name));
        EXPECT_EQ(test::storesIn(mFolder.path()).open("Save").data()["save1"], name);
        // Had a planted link been renamed into place, Save.json would now be that link.
        EXPECT_FALSE(fs::is_symlink(mFile));
        EXPECT_THAT(namesIn(mFolder.path()), ElementsAre("Save.json"));
        // A write through the dangling link would have created "made" here.
        EXPECT_THAT(namesIn(elsewhere.path()), ElementsAre("target"));
        EXPECT_EQ(readFile(target), "not ours");
    }
}

TEST_F(KeyValueStoreTest, MakesEachMissingFolderOnTheWay) {
    fs::create_directory(mFolder.path() / "real");
    // The link is relative, so it leads to "real" beside it.
    fs::create_directory_symlink("real", mFolder.path() / "link");
    // Covers a closing slash, a path that exists already, dot parts and a way through a link.
    for (const char* folder : {"a/b/c/", "a/b/c", "a/./d/../e", "link/f/g"}) {
        makeFolders(mFolder.path() / folder);
        EXPECT_TRUE(fs::is_directory(mFolder.path() / folder)) << folder;
    }
    EXPECT_TRUE(fs::is_directory(mFolder.path() / "real/f/g"));
    // "d" is made although the path leaves it again, because ".." can only be followed out of a
    // folder that exists.
    EXPECT_THAT(namesIn(mFolder.path() / "a"), UnorderedElementsAre("b", "d", "e"));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeFailsTheWrite) {
    replaceFile(mFile, "a file, not a folder");
    // A regular file stands where a parent folder is needed. Opening the store still works, and
    // the failure shows at the write.
    KeyValueStore stores = test::storesIn(mFile / "data");
    EXPECT_FALSE(write(stores.open("Save"), 1));
    EXPECT_TRUE(stores.open("Save").isPending());
}

TEST_F(KeyValueStoreTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    using namespace std::string_literals;
    // Deep enough that a reader calling itself once per level could run out of stack.
    constexpr std::size_t DEPTH = 200'000;
    // The cases fail in different ways, and each must end up set aside. 1e999, for one, is too
    // large for a double, which nlohmann::json reports as out_of_range and not as parse_error.
    const std::string damaged[] = {
        "",
        R"({"save1": {"mState": "wait_)",
        "[1, 2]",
        "{\"save1\": \"\xff\"}",
        R"({"save1": 1e999})",
        R"({"save1":)" + std::string(DEPTH, '[') + std::string(DEPTH, ']') + "}",
        // What follows a NUL is no less the player's than what comes before it.
        "{\"save1\": 1}\0{\"save2\": 2}"s,
        "{}\0"s,
    };
    for (const std::string& content : damaged) {
        // Shortened, since one of the texts is 400,000 brackets long.
        SCOPED_TRACE(content.substr(0, 30));
        mLog.lines.clear();
        replaceFile(mFile, content);
        // A new KeyValueStore for each content, since a store already open would give its entries
        // from memory.
        KeyValueStore stores = test::storesIn(mFolder.path());
        EXPECT_EQ(stores.open("Save").data(), json::object());
        EXPECT_THAT(mLog.lines, Contains(HasSubstr("Save.json cannot be used")));
        // The damaged file has left its name, so the store can be written there at once.
        EXPECT_TRUE(write(stores.open("Save"), 1));
    }
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        // Numbers start at 1 and go up with each file set aside: the first content is in
        // ".damaged-1", the eighth in ".damaged-8". Comparing inside EXPECT_TRUE keeps the long
        // text out of a failure message.
        EXPECT_TRUE(readFile(mFile.string() + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
}

TEST_F(KeyValueStoreTest, AFolderInTheFilesPlaceIsSetAsideToo) {
    fs::create_directory(mFile);
    // The folder is moved when the store is opened, which frees the name before the write.
    EXPECT_TRUE(write(test::storesIn(mFolder.path()).open("Save"), 1));
    EXPECT_THAT(namesIn(mFolder.path()), UnorderedElementsAre("Save.json", "Save.json.damaged-1"));
}

// A folder can be neither unlinked nor written over, and would fail every save of its store for good.
TEST_F(KeyValueStoreTest, AFolderInTheWayOfAWriteIsKeptWholeUnderANameOfItsOwn) {
    std::vector<std::string> told;
    // movedAside hears of a folder that a write finds in its way. What is found when a store is
    // opened goes to setAside instead.
    KeyValueStore stores(std::make_shared<const Folder>(mFolder.path()),
                         {.movedAside = [&](const fs::path& place, const fs::path& keptAs) {
                             told.push_back(place.string() + " as " + keptAs.string());
                         }});
    // Opens the store while nothing is in the way, so the folders planted below are met by a write
    // and not by the opening.
    ASSERT_TRUE(write(stores.open("Save"), "before"));
    const std::pair<const char*, fs::path> places[] = {
        {"the draft's place", mFile.string() + ".new"},
        {"the file's place, made while the store is open", mFile},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        // Clears the file that the last write left, which matters for the second place. For the
        // draft there is nothing to remove.
        fs::remove(place);
        replaceFile(place / "inner/kept", name);
        // A link back to the parent folder. Moving by rename keeps it as it is, whereas a copy or
        // removal that followed links would run into the live files.
        fs::create_symlink(mFolder.path(), place / "link");
        mLog.lines.clear();
        // One flush must both move the folder away and write the file.
        ASSERT_TRUE(write(stores.open("Save"), name));
        EXPECT_EQ(test::storesIn(mFolder.path()).open("Save").data()["save1"], name);
        EXPECT_THAT(mLog.lines, ElementsAre(HasSubstr("is kept as Save.json.damaged-")));
    }
    EXPECT_THAT(namesIn(mFolder.path()),
                UnorderedElementsAre("Save.json", "Save.json.damaged-1", "Save.json.damaged-2"));
    // The draft's folder is numbered under the file's name too, so both places share one series: 1
    // for the draft, 2 for the file.
    EXPECT_THAT(told, ElementsAre(mFile.string() + ".new as " + mFile.string() + ".damaged-1",
                                  mFile.string() + " as " + mFile.string() + ".damaged-2"));
    for (const auto& [number, name] : {std::pair{1, places[0].first}, {2, places[1].first}}) {
        const fs::path aside = mFile.string() + ".damaged-" + std::to_string(number);
        EXPECT_EQ(readFile(aside / "inner/kept"), name);
        EXPECT_EQ(fs::read_symlink(aside / "link"), mFolder.path());
    }
}

// A store is set aside for what it holds, and for what stands in its file's place. What else keeps the file from being
// read is a condition of the process or the system, which says nothing of the file: it is left as it is, and no write
// of the run comes in its place. Unheard, that condition ends the opening; heard, the store stays in memory.
TEST_F(KeyValueStoreTest, SetsAsideOnlyWhatCannotBeAStoreAndLeavesAFileThatCannotBeReadNow) {
    using Content = std::string;
    // A system call that fails in a child process, and its error, which the reason names.
    struct Refusal {
        void (*refuse)(int error);
        int error;
    };
    // Wraps an error number for a refused open; reading() does the same for a file that opens but
    // cannot be read.
    const auto opening = [](int error) { return Refusal{test::refuseOpeningToRead, error}; };
    const auto reading = [](int error) { return Refusal{test::refuseReading, error}; };
    // The type held by the variant picks the path through the loop: a text is written as the file,
    // an Impostor is planted in its place, and a Refusal is tried in a child process on a file
    // that is in order.
    const struct {
        std::string name;
        std::variant<Content, test::Impostor, Refusal> what;
    } cases[] = {
        {"no JSON", Content(R"({"save1": )")},
        {"too deep", Content(R"({"save1": )" + std::string(40, '[') + std::string(40, ']') + "}")},
        {"no map of entries", Content("[1, 2]")},
        {"too large", Content(R"({"save1": 1})" + std::string(5 << 20, ' '))},
        {"a folder", test::Impostor::Folder},
        {"a FIFO", test::Impostor::Fifo},
        {"a link to a FIFO", test::Impostor::LinkToFifo},
        {"a link to a device", test::Impostor::LinkToDevice},
        {"a link to itself", test::Impostor::LinkLoop},
        {"too many open files in the process", opening(EMFILE)},
        {"too many open files in the system", opening(ENFILE)},
        {"no memory to open", opening(ENOMEM)},
        {"no buffer space", opening(ENOBUFS)},
        {"a file busy for now", opening(EAGAIN)},
        {"a disk that fails to answer", opening(EIO)},
        {"a network mount that lost the file's handle", opening(ESTALE)},
        {"a file that the user may not read", opening(EACCES)},
        {"a read that the disk fails", reading(EIO)},
        {"no memory to read", reading(ENOMEM)},
    };
    const std::string sound = R"({"save1": "kept"})";
    const fs::path keptAs = mFile.string() + ".damaged-1";
    for (const auto& [name, what] : cases) {
        SCOPED_TRACE(name);
        // Empties the folder but keeps it, so that the number of each case starts again at 1. The
        // list is complete before the first removal, and remove_all() does not follow links.
        for (const std::string& left : namesIn(mFolder.path())) fs::remove_all(mFolder.path() / left);
        std::vector<std::string> told;
        // Has no handler for unavailable, so a file that cannot be read now makes open() throw.
        const LocalStore::Listener listener{
            .setAside = [&](const fs::path& file, const std::string& reason, const fs::path& aside) {
                told.push_back(format("{0} as {1}: {2}", file.string(), aside.string(), reason));
            }};

        if (const auto* refusal = std::get_if<Refusal>(&what)) {
            replaceFile(mFile, sound);
            const auto folder = std::make_shared<const Folder>(mFolder.path());
            // The same text the system gives for the error. The store puts the failed step and ":
            // " before it, so the child compares only the end.
            const std::string reason = std::generic_category().message(refusal->error);
            // Calls are refused in a child process, so the parent can still read the folder
            // afterwards. Failed expectations recorded in a child would not reach the parent's
            // results, so the child collects its problems as text, prints them to stderr and
            // reports through its exit code.
            EXPECT_EXIT(
                {
                    std::string problems;
                    const auto expect = [&](bool holds, const char* failure) {
                        if (!holds) problems += std::string(failure) + '\n';
                    };
                    refusal->refuse(refusal->error);
                    KeyValueStore unheard(folder, listener);
                    try {
                        // Must throw StoreUnavailable, naming the file and the reason. The
                        // flushPending() after it then has nothing to write.
                        unheard.open("Save");
                        expect(false, "the store was opened");
                    } catch (const StoreUnavailable& unavailable) {
                        expect(unavailable.file() == mFile, "another file was named");
                        expect(unavailable.reason().ends_with(": " + reason), unavailable.reason().c_str());
                    }
                    expect(unheard.flushPending(), "a write failed");

                    std::vector<std::string> heard;
                    KeyValueStore stores(folder, {.unavailable = [&](const fs::path& file, const std::string& why) {
                                             // With this handler set, open() gives a store that
                                             // lives in memory. Its writes count as done and
                                             // nothing is pending, although no file is touched.
                                             // The handler runs once even though the store is
                                             // opened twice.
                                             heard.push_back(file.string() + ": " + why);
                                         }});
                    expect(write(stores.open("Save"), "played"), "the store in memory was not written");
                    expect(stores.open("Save").data()["save1"] == "played", "the store in memory lost its entry");
                    expect(stores.flushPending() && stores.pendingFiles().empty(), "a write is pending");
                    expect(heard.size() == 1 && heard[0].ends_with(": " + reason), "the condition was not heard once");
                    expect(told.empty(), "a file was set aside");
                    std::fputs(problems.c_str(), stderr);
                    std::_Exit(problems.empty() ? 0 : 1);
                },
                testing::ExitedWithCode(0), "");
            // "played" was written in the child with success, yet the file on disk has not changed
            // by a byte.
            EXPECT_EQ(bytesOf(mFile), sound);
            EXPECT_THAT(namesIn(mFolder.path()), ElementsAre("Save.json"));
            continue;
        }

        std::string content;
        if (const auto* text = std::get_if<Content>(&what)) {
            content = *text;
            replaceFile(mFile, content);
        } else {
            test::plant(std::get<test::Impostor>(what), mFile);
        }
        KeyValueStore stores(std::make_shared<const Folder>(mFolder.path()), listener);
        EXPECT_EQ(stores.open("Save").data(), json::object());
        // The reason differs from case to case, so just the two paths before it are compared.
        // There must be exactly one line.
        EXPECT_THAT(told, ElementsAre(testing::StartsWith(mFile.string() + " as " + keptAs.string() + ": ")));
        // Looks at the name itself. Following a planted link would ask about its target instead,
        // and a link to itself has none.
        EXPECT_FALSE(fs::exists(fs::symlink_status(mFile)));
        if (std::holds_alternative<Content>(what)) {
            // Uses bytesOf() because one content is over five megabytes, more than readFile()
            // takes.
            EXPECT_TRUE(bytesOf(keptAs) == content);
        } else {
            EXPECT_TRUE(fs::exists(fs::symlink_status(keptAs)));
        }
        EXPECT_TRUE(write(stores.open("Save"), "played"));
        // The write found its place free, so nothing more was set aside.
        EXPECT_THAT(told, testing::SizeIs(1));
    }
}

TEST_F(KeyValueStoreTest, ADamagedFileThatCannotBeRenamedIsNeverOverwritten) {
    // Short enough for the file and its draft, too long for the name it would be set aside under.
    const std::string name(244, 'x');
    // File names may have 255 bytes on common file systems. The file takes 244 + 5 = 249 and its
    // draft 253, but with ".damaged-1" it would take 259, so the rename fails.
    const fs::path file = mFolder.path() / (name + ".json");
    replaceFile(file, "{ damaged");
    // Failing the write is the price of keeping the damaged content, which has no other copy.
    EXPECT_FALSE(write(test::storesIn(mFolder.path()).open(name), 1));
    EXPECT_EQ(readFile(file), "{ damaged");
}

}  // namespace
}  // namespace tilvane
