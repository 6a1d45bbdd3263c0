#include <algorithm>
#include <barrier>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/DataFolderLock.h"
#include "base/File.h"
#include "base/KeyValueStore.h"
#include "support/DebugLog.h"
#include "support/Impostors.h"
#include "support/Locks.h"
#include "support/Refusals.h"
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

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// Whether this process holds the file open for writing, under whatever name it has now.
bool isOpenForWriting(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (!fs::equivalent(entry.path(), file, error)) continue;
        std::ifstream about("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string word; about >> word;) {
            if (word != "flags:") continue;
            about >> word;
            if ((std::stoi(word, nullptr, 8) & O_ACCMODE) != O_RDONLY) return true;
        }
    }
    return false;
}

// Sees each opening of what it watches, from the moment it is made; a link is watched itself, not what it leads to.
class OpeningWatch {
public:
    explicit OpeningWatch(const std::vector<fs::path>& watched) : mNumber(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const fs::path& path : watched) {
            EXPECT_GE(inotify_add_watch(mNumber, path.c_str(), IN_OPEN | IN_DONT_FOLLOW), 0) << path;
        }
    }
    OpeningWatch(const OpeningWatch&) = delete;
    OpeningWatch& operator=(const OpeningWatch&) = delete;
    ~OpeningWatch() { close(mNumber); }

    bool sawAnOpening() const {
        char event[sizeof(inotify_event) + NAME_MAX + 1];
        return read(mNumber, event, sizeof event) > 0;
    }

private:
    int mNumber;
};

// Locks of one folder belong to each opening of it, so two locks in one process stand for two programs.
TEST(DataFolderLock, KeepsAFolderToOneHolderAtATime) {
    const test::TempFolder home;
    const fs::path folder = home.path() / "not/yet/made";
    {
        DataFolderLock first(folder);
        EXPECT_FALSE(first.isHeldElsewhere());
        EXPECT_EQ(first.whyUnwritable(), std::nullopt);
        const DataFolderLock refused(folder);
        EXPECT_TRUE(refused.isHeldElsewhere());
        // It is kept by a copy on this machine, and by no lock file.
        EXPECT_EQ(refused.heldLockFile(), std::nullopt);
        EXPECT_FALSE(DataFolderLock(home.path()).isHeldElsewhere());

        const DataFolderLock moved(std::move(first));
        EXPECT_TRUE(DataFolderLock(folder).isHeldElsewhere());
    }
    EXPECT_FALSE(DataFolderLock(folder).isHeldElsewhere());
    EXPECT_THAT(namesIn(folder), testing::ElementsAre("tilvane.lock"));
}

// Builds before the folder's own lock locked tilvane.lock alone, and so does a copy on another machine that shares the
// folder over a network file system, which carries no lock of a folder. The machine that serves the folder holds those
// locks as record locks, which its own flock does not see. Whichever comes first keeps the other out, and the refusal
// names the lock file.
template <class OtherLock>
void expectToKeepOutAndBeKeptOutBy() {
    const test::TempFolder home;
    const fs::path folder = home.path() / "data";
    const fs::path moved = home.path() / "moved";
    {
        const DataFolderLock holder(folder);
        ASSERT_FALSE(holder.isHeldElsewhere());
        EXPECT_EQ(holder.whyUnlocked(), std::nullopt);
        EXPECT_EQ(holder.whyLockFileUnwritable(), std::nullopt);
        // A network file system carries the lock only of a file opened for writing.
        EXPECT_TRUE(isOpenForWriting(folder / "tilvane.lock"));
        EXPECT_FALSE(OtherLock(folder).isTaken());
        fs::rename(folder, moved);
        EXPECT_FALSE(OtherLock(moved).isTaken());
        EXPECT_FALSE(DataFolderLock(folder).isHeldElsewhere());
    }
    std::optional<OtherLock> other(std::in_place, moved);
    ASSERT_TRUE(other->isTaken());
    const auto stored = namesIn(moved);
    const DataFolderLock refused(moved);
    EXPECT_TRUE(refused.isHeldElsewhere());
    EXPECT_EQ(refused.folder(), nullptr);
    ASSERT_TRUE(refused.heldLockFile());
    EXPECT_EQ(refused.heldLockFile()->path, moved / "tilvane.lock");
    EXPECT_FALSE(refused.heldLockFile()->hasOtherNames);
    EXPECT_EQ(namesIn(moved), stored);

    // The refused one let go of the folder's lock as well.
    other.reset();
    const DataFolderLock next(moved);
    EXPECT_FALSE(next.isHeldElsewhere());
    EXPECT_FALSE(OtherLock(moved).isTaken());
}

TEST(DataFolderLock, KeepsOutAndIsKeptOutByALockOfTheLockFileAlone) {
    {
        SCOPED_TRACE("flock, as an earlier build or a copy on another machine takes it");
        expectToKeepOutAndBeKeptOutBy<test::EarlierBuildLock>();
    }
    {
        SCOPED_TRACE("a record lock, as the machine that serves the folder holds the others'");
        expectToKeepOutAndBeKeptOutBy<test::ServedLock>();
    }
    // Where the folder cannot be locked, the one who holds its lock file may be a copy on this very folder, and the
    // refusal must not advise removing the file, which would let a second one in.
    SCOPED_TRACE("a copy on the same folder, which cannot be locked");
    const test::TempFolder folder;
    EXPECT_EQ(test::checkPromptly([&] {
                  test::refuseFlocks();
                  const DataFolderLock holder(folder.path());
                  const DataFolderLock refused(folder.path());
                  return !holder.isHeldElsewhere() && !holder.whyUnlocked() && refused.isHeldElsewhere() &&
                         !refused.heldLockFile();
              }),
              "held");
}

// What the program starts, such as a browser for a link, may outlive it: it shares no opening of the folder nor of
// the lock file, and so none of their locks.
TEST(DataFolderLock, NoProgramItStartsHoldsALock) {
    const test::TempFolder folder;
    std::optional<DataFolderLock> holder(std::in_place, folder.path());
    ASSERT_FALSE(holder->isHeldElsewhere());
    // The pipe's end closes in the child as it becomes the other program, since it too is closed at exec.
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const pid_t started = fork();
    if (started == 0) {
        execl("/bin/sleep", "sleep", "60", nullptr);
        _exit(127);
    }
    ASSERT_GT(started, 0);
    close(ends[1]);
    char byte = 0;
    EXPECT_EQ(read(ends[0], &byte, 1), 0);
    close(ends[0]);
    holder.reset();
    EXPECT_FALSE(DataFolderLock(folder.path()).isHeldElsewhere());
    EXPECT_TRUE(test::EarlierBuildLock(folder.path()).isTaken());
    EXPECT_TRUE(test::ServedLock(folder.path()).isTaken());
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

// A lock file could be removed, or something else put at its name, as a stale lock is tidied away, and a second holder
// would have got in. Whatever stands there and is no regular file is the user's: it is neither followed nor opened, so
// that a FIFO is never waited on nor a device woken, and the folder's own lock keeps the folder alone.
TEST(DataFolderLock, NothingDoneToTheNamesInTheFolderLetsASecondHolderIn) {
    const test::TempFolder folder;
    const test::TempFolder elsewhere;
    const fs::path lock = folder.path() / "tilvane.lock";
    const fs::path target = elsewhere.path() / "target";
    const fs::path fifo = elsewhere.path() / "fifo";
    const fs::path device = elsewhere.path() / "device";
    replaceFile(target, "not ours");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    // The device /dev/zero is, under a name of the test's own, so that only openings of it are seen.
    const auto makeDevice = [](const fs::path& path) {
        return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    };
    const bool canMakeDevices = makeDevice(device);
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"nothing", [] {}},
        {"a file", [&] { replaceFile(lock, ""); }},
        {"a folder", [&] { replaceFile(lock / "kept", "the user's"); }},
        {"a link to a file", [&] { fs::create_symlink(target, lock); }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere.path() / "none", lock); }},
        {"a link to a FIFO", [&] { fs::create_symlink(fifo, lock); }},
        {"a link to a device", [&] { fs::create_symlink(device, lock); }},
        {"a link to itself", [&] { test::plant(test::Impostor::LinkLoop, lock); }},
        {"a FIFO", [&] { test::plant(test::Impostor::Fifo, lock); }},
        {"a device", [&] { ASSERT_TRUE(makeDevice(lock)); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        if (!canMakeDevices && std::string(name).ends_with("device")) continue;
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        plant();
        const fs::file_type planted = fs::symlink_status(lock).type();
        const bool isLockFile = planted == fs::file_type::regular || planted == fs::file_type::not_found;
        // With a reader on each FIFO, one opened for writing would open at once, and be seen.
        const int readers[] = {
            open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC),
            planted == fs::file_type::fifo ? open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1};
        std::vector<fs::path> watched = {target, fifo};
        if (canMakeDevices) watched.push_back(device);
        if (!isLockFile) watched.push_back(lock);
        const OpeningWatch watch(watched);
        {
            const DataFolderLock holder(folder.path());
            EXPECT_FALSE(holder.isHeldElsewhere());
            EXPECT_EQ(holder.whyUnwritable(), std::nullopt);
            EXPECT_EQ(holder.whyUnlocked(), std::nullopt);
            EXPECT_FALSE(watch.sawAnOpening());
            EXPECT_EQ(fs::symlink_status(lock).type(), isLockFile ? fs::file_type::regular : planted);
            if (isLockFile) {
                EXPECT_FALSE(test::EarlierBuildLock(folder.path()).isTaken());
            }

            fs::remove_all(lock);
            plant();
            EXPECT_TRUE(DataFolderLock(folder.path()).isHeldElsewhere());
            EXPECT_EQ(fs::symlink_status(lock).type(), planted);
            EXPECT_FALSE(fs::exists(fs::symlink_status(lock.string() + ".damaged-1")));
        }
        for (const int reader : readers) close(reader);
    }
    EXPECT_EQ(readFile(target), "not ours");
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

// As a backup tool makes it: the same files under a second name each, in a folder of its own. Its stores are its own,
// but its lock file is the folder's: no holder can tell whether another one holds that for the same folder, as an
// earlier build or a copy on another machine would, so the copy is kept out until it has a lock file of its own.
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
    {
        const DataFolderLock refused(copy);
        EXPECT_TRUE(refused.isHeldElsewhere());
        ASSERT_TRUE(refused.heldLockFile());
        EXPECT_EQ(refused.heldLockFile()->path, copy / "tilvane.lock");
        EXPECT_TRUE(refused.heldLockFile()->hasOtherNames);
    }

    fs::remove(copy / "tilvane.lock");
    const DataFolderLock copied(copy);
    EXPECT_FALSE(copied.isHeldElsewhere());
    ASSERT_TRUE(write(KeyValueStore(copied.folder()).open("Save"), "copy"));
    EXPECT_EQ(test::storesIn(folder).open("Save").data()["save1"], "original");
    EXPECT_EQ(test::storesIn(copy).open("Save").data()["save1"], "copy");
}

// Two copies started at once: the one that moved a folder out of a lock file's way could take the other's lock file,
// and both may make the lock file.
TEST(DataFolderLock, OfTwoTakersAtOnceOneGetsIn) {
    constexpr int ROUNDS = 2000;
    const test::TempFolder home;
    const fs::path folder = home.path() / "data";
    for (const bool isLockFileAFolder : {true, false}) {
        for (int round = 0; round < ROUNDS; ++round) {
            fs::remove_all(folder);
            fs::create_directories(isLockFileAFolder ? folder / "tilvane.lock" : folder);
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
                << "round " << round << (isLockFileAFolder ? " with a folder at the lock file's name" : "");
        }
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

// Short of descriptors or memory, the folder's stores cannot be read, and a copy that has the folder cannot be seen:
// the lock refuses to start rather than play on as if the folder were empty and unwritable.
TEST(DataFolderLock, RefusesAFolderThatCannotBeOpenedForWantOfDescriptorsOrMemory) {
    const test::TempFolder folder;
    replaceFile(folder.path() / "Setting.json", R"({"mDic": {"gSpeed": 150}})");
    for (const int error : {EMFILE, ENFILE, ENOMEM}) {
        const std::string reason = std::generic_category().message(error);
        SCOPED_TRACE(reason);
        EXPECT_EXIT(
            {
                test::refuseOpeningFolders(error);
                try {
                    const DataFolderLock lock(folder.path());
                } catch (const std::runtime_error& refused) {
                    const std::string said = refused.what();
                    std::exit(said.find(" cannot be opened now") != std::string::npos && said.ends_with(reason) ? 0
                                                                                                                : 2);
                }
                std::exit(1);
            },
            testing::ExitedWithCode(0), "");
    }
    EXPECT_EQ(readFile(folder.path() / "Setting.json"), R"({"mDic": {"gSpeed": 150}})");
}

// The stores name their files from the folder, so a path that leaves no room for a name in it does not matter.
TEST(DataFolderLock, AFolderAtThePathLengthLimitTakesTheStores) {
    const test::TempFolder home;
    const DataFolderLock lock(test::makeFolderAtTheLengthLimit(home.path()));
    EXPECT_EQ(lock.whyUnwritable(), std::nullopt);
    ASSERT_TRUE(write(KeyValueStore(lock.folder()).open("Save"), "kept"));
    EXPECT_EQ(KeyValueStore(lock.folder()).open("Save").data()["save1"], "kept");
}

// As on a file system that has no locks: the folder is kept all the same, and the program is told, unless nothing is
// written there anyway.
TEST(DataFolderLock, SaysWhyNoLockCanBeHad) {
    const test::TempFolder home;
    replaceFile(home.path() / "file", "");
    replaceFile(home.path() / "in the way/tilvane.lock/kept", "");
    const struct {
        const char* name;
        fs::path folder;
        std::optional<std::string> reason;
    } cases[] = {
        {"a folder", home.path() / "data", "No locks available"},
        {"a folder with no lock file to be had", home.path() / "in the way", "no regular file"},
        {"no folder", home.path() / "file/data", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(test::checkPromptly([&folder = each.folder, &reason = each.reason] {
                      test::refuseLocks();
                      const DataFolderLock lock(folder);
                      const auto& why = lock.whyUnlocked();
                      const bool isTold = reason ? why && why->find(*reason) != std::string::npos : !why;
                      return isTold && !lock.isHeldElsewhere() && lock.folder() &&
                             !DataFolderLock(folder).isHeldElsewhere();
                  }),
                  "held");
    }
}

// Where only record locks are missing, the others keep the folder as before, and nobody needs to be told. A record
// lock held elsewhere is refused with EAGAIN or, as POSIX allows, with EACCES.
TEST(DataFolderLock, KeepsTheFolderWithoutRecordLocksAndIsKeptOutByAHeldOne) {
    const test::TempFolder folder;
    const struct {
        const char* name;
        int error;
        bool isHeld;
    } cases[] = {
        {"missing", ENOLCK, false},
        {"held", EAGAIN, true},
        {"held, as some systems refuse it", EACCES, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(test::checkPromptly([&folder, &each] {
                      test::refuseRecordLocks(each.error);
                      const DataFolderLock lock(folder.path());
                      if (each.isHeld) return lock.isHeldElsewhere() && lock.heldLockFile() && !lock.folder();
                      return !lock.isHeldElsewhere() && !lock.whyUnlocked() && lock.folder() &&
                             DataFolderLock(folder.path()).isHeldElsewhere() &&
                             !test::EarlierBuildLock(folder.path()).isTaken();
                  }),
                  "held");
    }
}

// A lock file that another user left, as after a run as root, can only be read. Its record lock is then one for
// reading, which a copy that can only read the file too takes beside it, as one on another machine does, and the
// program is told. Where the folder and the file take no flock, that lock is all there is, and a second copy on the
// folder gets in, which the program is told as where there are no locks. The refused flock is told to the debug output.
TEST(DataFolderLock, SaysThatALockFileThatCanOnlyBeReadKeepsLessOut) {
    const test::TempFolder folder;
    const std::string lockFile = (folder.path() / "tilvane.lock").string();
    replaceFile(lockFile, "");
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const bool isFlockRefused : {false, true}) {
        SCOPED_TRACE(isFlockRefused ? "without flock's locks" : "with flock's locks");
        EXPECT_EQ(test::checkPromptly([&] {
                      test::obeyPermissions();
                      if (isFlockRefused) test::refuseFlocks();
                      const test::DebugLog log;
                      const DataFolderLock lock(folder.path());
                      const auto told = isFlockRefused ? lock.whyUnlocked() : lock.whyLockFileUnwritable();
                      const auto untold = isFlockRefused ? lock.whyLockFileUnwritable() : lock.whyUnlocked();
                      const bool isFlockRefusalTraced = std::ranges::any_of(log.lines, [&](const std::string& line) {
                          return line.find(lockFile + " takes no flock") != std::string::npos;
                      });
                      return !lock.isHeldElsewhere() && !lock.whyUnwritable() && !untold && told &&
                             told->ends_with(lockFile + ": Permission denied") &&
                             isFlockRefusalTraced == isFlockRefused && test::ServedLock(folder.path()).isTaken() &&
                             DataFolderLock(folder.path()).isHeldElsewhere() != isFlockRefused;
                  }),
                  "held");
    }
}

// A mount of its own is made in a process of its own, so that nothing of it outlives the test. A lock file there can
// only be read, and is locked all the same, as earlier builds locked it; since nothing is written there, nobody needs
// to hear what its lock for reading lets in.
TEST(DataFolderLock, SaysThatAReadOnlyMountCannotBeWritten) {
    const test::TempFolder folder;
    const pid_t child = fork();
    if (child == 0) {
        const bool isMounted = unshare(CLONE_NEWNS) == 0 &&
                               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                               mount("tmpfs", folder.path().c_str(), "tmpfs", 0, nullptr) == 0;
        if (!isMounted) _exit(2);
        replaceFile(folder.path() / "tilvane.lock", "");
        if (mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(2);
        std::optional<test::EarlierBuildLock> earlier(std::in_place, folder.path());
        if (!earlier->isTaken() || !DataFolderLock(folder.path()).isHeldElsewhere()) _exit(3);
        earlier.reset();
        // A folder that an earlier run made still takes the lock.
        const DataFolderLock lock(folder.path());
        const auto& reason = lock.whyUnwritable();
        const bool isTold = reason && reason->find("Read-only file system") != std::string::npos;
        if (lock.isHeldElsewhere() || !isTold || lock.whyUnlocked() || lock.whyLockFileUnwritable()) _exit(4);
        if (!DataFolderLock(folder.path()).isHeldElsewhere() || test::EarlierBuildLock(folder.path()).isTaken())
            _exit(5);
        // Where nothing can be written, nothing needs a lock.
        test::refuseLocks();
        const DataFolderLock unlocked(folder.path());
        _exit(unlocked.whyUnwritable() && !unlocked.whyUnlocked() ? 0 : 6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tilvane
