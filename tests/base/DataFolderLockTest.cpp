#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/DataFolderLock.h"
#include "base/File.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;
using testing::Optional;

// Locks of one file belong to each opening of it, so two locks in one process stand for two programs.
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
    EXPECT_EQ(readFile(folder / "tilvane.lock"), "");
}

// Only a regular file is ever locked, so that moving anything else out of the way takes no lock from its holder.
TEST(DataFolderLock, KeepsWhateverStandsInTheLocksPlaceWhole) {
    const test::TempFolder folder;
    const test::TempFolder elsewhere;
    const fs::path lock = folder.path() / "tilvane.lock";
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a folder", [&] { replaceFile(lock / "kept", "the user's"); }},
        {"a link to a file", [&] { fs::create_symlink(elsewhere.path() / "target", lock); }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere.path() / "none", lock); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        replaceFile(elsewhere.path() / "target", "not ours");
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        plant();
        const fs::file_type planted = fs::symlink_status(lock).type();

        const DataFolderLock holder(folder.path());
        EXPECT_FALSE(holder.isHeldElsewhere());
        EXPECT_EQ(holder.whyUnwritable(), std::nullopt);
        EXPECT_TRUE(DataFolderLock(folder.path()).isHeldElsewhere());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        EXPECT_EQ(fs::symlink_status(lock.string() + ".damaged-1").type(), planted);
    }
    EXPECT_EQ(readFile(elsewhere.path() / "target"), "not ours");
    EXPECT_FALSE(fs::exists(elsewhere.path() / "none"));
}

// A folder whose path leaves room for `name` in it and for nothing longer. PATH_MAX counts the closing NUL.
fs::path folderWithRoomFor(std::string_view name, const fs::path& base) {
    const std::size_t length = PATH_MAX - 2 - name.size();
    fs::path folder = fs::absolute(base);
    while (folder.string().size() < length) {
        folder /= std::string(std::clamp<std::size_t>(length - folder.string().size() - 1, 1, NAME_MAX), 'd');
    }
    fs::create_directories(folder);
    return folder;
}

// The tests run as root, for whom permissions say nothing, so the cases that hold for anyone come first.
TEST(DataFolderLock, SaysWhyAFolderCannotBeWritten) {
    const test::TempFolder home;
    const fs::path file = home.path() / "file";
    replaceFile(file, "");
    const fs::path unwritable = home.path() / "unwritable";
    fs::create_directory(unwritable);
    replaceFile(unwritable / "tilvane.lock", "");
    fs::permissions(unwritable, fs::perms::owner_read | fs::perms::owner_exec);

    const struct {
        const char* name;
        fs::path folder;
        std::string reason;
    } cases[] = {
        {"a path at the length limit", test::makeFolderAtTheLengthLimit(home.path()), "File name too long"},
        {"room for the lock but not for a store's draft", folderWithRoomFor("tilvane.lock", home.path() / "a"),
         "File name too long"},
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
    EXPECT_EQ(DataFolderLock(folderWithRoomFor("Setting.json.damaged-100", home.path() / "b")).whyUnwritable(),
              std::nullopt);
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
        replaceFile(folder.path() / "tilvane.lock", "");
        if (mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(2);
        // The lock file of an earlier run still takes the lock.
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
