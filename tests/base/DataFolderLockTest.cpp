#include <algorithm>
#include <barrier>
#include <functional>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/DataFolderLock.h"
#include "base/File.h"
#include "base/KeyValueStore.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::replaceFile;
using testing::Optional;

bool write(LocalStore& store, const json& value) {
    store.data()["save1"] = value;
    return store.flush();
}

// Locks of one folder belong to each opening of it, so two locks in one process stand for two programs.
TEST(DataFolderLock, KeepsAFolderToOneHolderAtATime) {
    const test::TempFolder home;
    const fs::path folder = home.path() / "not/yet/made";
    {
        DataFolderLock first(folder);
        EXPECT_FALSE(first.isHeldElsewhere());
        EXPECT_EQ(first.whyUnwritable(), std::nullopt);
        EXPECT_TRUE(DataFolderLock(folder).isHeldElsewhere());
        EXPECT_FALSE(DataFolderLock(home.path()).isHeldElsewhere());

        const DataFolderLock moved(std::move(first));
        EXPECT_TRUE(DataFolderLock(folder).isHeldElsewhere());
    }
    EXPECT_FALSE(DataFolderLock(folder).isHeldElsewhere());
    EXPECT_TRUE(fs::is_empty(folder));
}

// A lock file could be removed, or something else put at its name, as a stale lock is tidied away, and a second holder
// would have got in. Whatever stands there is the user's.
TEST(DataFolderLock, NothingDoneToTheNamesInTheFolderLetsASecondHolderIn) {
    const test::TempFolder folder;
    const test::TempFolder elsewhere;
    const fs::path lock = folder.path() / "tilvane.lock";
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"nothing", [] {}},
        {"a file", [&] { replaceFile(lock, ""); }},
        {"a folder", [&] { replaceFile(lock / "kept", "the user's"); }},
        {"a link to a file", [&] { fs::create_symlink(elsewhere.path() / "target", lock); }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere.path() / "none", lock); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0); }},
    };
    replaceFile(elsewhere.path() / "target", "not ours");
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        plant();
        const fs::file_type planted = fs::symlink_status(lock).type();

        const DataFolderLock holder(folder.path());
        EXPECT_FALSE(holder.isHeldElsewhere());
        EXPECT_EQ(holder.whyUnwritable(), std::nullopt);
        fs::remove_all(lock);
        plant();
        EXPECT_TRUE(DataFolderLock(folder.path()).isHeldElsewhere());
        EXPECT_EQ(fs::symlink_status(lock).type(), planted);
        EXPECT_FALSE(fs::exists(fs::symlink_status(lock.string() + ".damaged-1")));
    }
    EXPECT_EQ(readFile(elsewhere.path() / "target"), "not ours");
    EXPECT_FALSE(fs::exists(elsewhere.path() / "none"));
}

// The holder's play would otherwise go to a folder made anew under the old name, or to one that a second holder keeps.
TEST(DataFolderLock, TheStoresFollowTheFolderThatWasLockedWhereverItIsMoved) {
    const test::TempFolder home;
    const fs::path folder = home.path() / "data";
    const fs::path moved = home.path() / "moved";
    const DataFolderLock holder(folder);
    KeyValueStore stores(holder.folder());
    ASSERT_TRUE(write(stores.open("Save"), "before"));
    replaceFile(folder / "Setting.json", R"({"seVol": 30})");

    fs::rename(folder, moved);
    ASSERT_TRUE(write(stores.open("Save"), "after"));
    EXPECT_EQ(stores.open("Setting").data(), R"({"seVol": 30})"_json);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(DataFolderLock(moved).isHeldElsewhere());
    {
        const DataFolderLock second(folder);
        EXPECT_FALSE(second.isHeldElsewhere());
        EXPECT_EQ(second.whyUnwritable(), std::nullopt);
        ASSERT_TRUE(write(KeyValueStore(second.folder()).open("Save"), "second"));
    }
    ASSERT_TRUE(write(stores.open("Save"), "last"));
    EXPECT_EQ(test::storesIn(moved).open("Save").data()["save1"], "last");
    EXPECT_EQ(test::storesIn(folder).open("Save").data()["save1"], "second");
}

// As a backup tool makes it: the same files under a second name each, in a folder of its own.
TEST(DataFolderLock, ACopyOfSecondNamesIsAnotherFolder) {
    const test::TempFolder home;
    const fs::path folder = home.path() / "data";
    const fs::path copy = home.path() / "copy";
    const DataFolderLock holder(folder);
    KeyValueStore stores(holder.folder());
    ASSERT_TRUE(write(stores.open("Save"), "original"));
    fs::create_directory(copy);
    for (const auto& entry : fs::directory_iterator(folder))
        fs::create_hard_link(entry, copy / entry.path().filename());

    const DataFolderLock copied(copy);
    EXPECT_FALSE(copied.isHeldElsewhere());
    ASSERT_TRUE(write(KeyValueStore(copied.folder()).open("Save"), "copy"));
    EXPECT_EQ(test::storesIn(folder).open("Save").data()["save1"], "original");
    EXPECT_EQ(test::storesIn(copy).open("Save").data()["save1"], "copy");
}

// Two copies started at once: the one that moved a folder out of a lock file's way could take the other's lock file.
TEST(DataFolderLock, OfTwoTakersAtOnceOneGetsIn) {
    constexpr int ROUNDS = 2000;
    const test::TempFolder home;
    const fs::path folder = home.path() / "data";
    for (int round = 0; round < ROUNDS; ++round) {
        fs::remove_all(folder);
        fs::create_directories(folder / "tilvane.lock");
        std::optional<DataFolderLock> takers[2];
        std::barrier start(2);
        const auto take = [&](std::optional<DataFolderLock>& taker) {
            start.arrive_and_wait();
            taker.emplace(folder);
        };
        std::thread other(take, std::ref(takers[1]));
        take(takers[0]);
        other.join();
        ASSERT_EQ(std::ranges::count_if(takers, [](const auto& taker) { return !taker->isHeldElsewhere(); }), 1)
            << "round " << round;
    }
}

// The tests run as root, for whom permissions say nothing, so the cases that hold for anyone come first.
TEST(DataFolderLock, SaysWhyAFolderCannotBeWritten) {
    const test::TempFolder home;
    const fs::path file = home.path() / "file";
    replaceFile(file, "");
    const fs::path unwritable = home.path() / "unwritable";
    fs::create_directory(unwritable);
    fs::permissions(unwritable, fs::perms::owner_read | fs::perms::owner_exec);

    const struct {
        const char* name;
        fs::path folder;
        std::string reason;
    } cases[] = {
        {"a file in the folder's place", file, "Not a directory"},
        {"a folder under a file", file / "data", "cannot make"},
        {"no permission to write", unwritable, "Permission denied"},
    };
    for (const auto& [name, folder, reason] : cases) {
        SCOPED_TRACE(name);
        if (geteuid() == 0 && folder == unwritable) continue;
        const DataFolderLock lock(folder);
        EXPECT_FALSE(lock.isHeldElsewhere());
        EXPECT_THAT(lock.whyUnwritable(), Optional(testing::HasSubstr(reason)));
    }
}

// The stores name their files from the folder, so a path that leaves no room for a name in it does not matter.
TEST(DataFolderLock, AFolderAtThePathLengthLimitTakesTheStores) {
    const test::TempFolder home;
    const DataFolderLock lock(test::makeFolderAtTheLengthLimit(home.path()));
    EXPECT_EQ(lock.whyUnwritable(), std::nullopt);
    ASSERT_TRUE(write(KeyValueStore(lock.folder()).open("Save"), "kept"));
    EXPECT_EQ(KeyValueStore(lock.folder()).open("Save").data()["save1"], "kept");
}

// A mount of its own is made in a process of its own, so that nothing of it outlives the test.
TEST(DataFolderLock, SaysThatAReadOnlyMountCannotBeWritten) {
    const test::TempFolder folder;
    const pid_t child = fork();
    if (child == 0) {
        const bool isMounted = unshare(CLONE_NEWNS) == 0 &&
                               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                               mount("tmpfs", folder.path().c_str(), "tmpfs", 0, nullptr) == 0;
        if (!isMounted) _exit(2);
        if (mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(2);
        // A folder that an earlier run made still takes the lock.
        const DataFolderLock lock(folder.path());
        const auto& reason = lock.whyUnwritable();
        const bool isTold = reason && reason->find("Read-only file system") != std::string::npos;
        _exit(!lock.isHeldElsewhere() && isTold && DataFolderLock(folder.path()).isHeldElsewhere() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tilvane
