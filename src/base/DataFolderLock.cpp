#include "base/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DebugOutput.h"
#include "base/File.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

// Earlier builds locked this file alone, and a copy of this one on another machine keeps the folder through it.
constexpr const char* LOCK_FILE = "tilvane.lock";

constexpr const char* NO_REGULAR_FILE = "no regular file has the name";

std::string reason(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// The lock file's descriptor closes with the folder, so that both locks go with the last one who shares it.
struct LockedFolder {
    explicit LockedFolder(const fs::path& path) : folder(path) {}
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder() {
        if (lockFile >= 0) ::close(lockFile);
    }

    Folder folder;
    int lockFile = -1;
};

// 0 once the lock is taken, else the reason why not. It never waits.
int lockAtOnce(int number) {
    int result = 0;
    do {
        result = ::flock(number, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

int openLockFileAs(int folder, int flags) {
    int number = -1;
    do {
        number = ::openat(folder, LOCK_FILE, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (number < 0 && errno == EINTR);
    return number;
}

struct Opened {
    int number = -1;
    std::string whyNot;
};

// A network file system carries the lock only of a regular file opened for writing. Whatever else has the name is the
// user's, and a name seen to be no regular file is not opened at all: a link is never followed, a FIFO never waited on
// and a device never opened. What is opened is looked at again, since the name may have been given to something else in
// between. Nothing else in the process opens the file, since on a network file system the lock is one that closing any
// descriptor of the file lets go.
Opened openLockFile(int folder) {
    struct stat seen {};
    if (::fstatat(folder, LOCK_FILE, &seen, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(seen.st_mode)) {
        return {.whyNot = NO_REGULAR_FILE};
    }
    int number = openLockFileAs(folder, O_WRONLY | O_CREAT);
    const int error = errno;
    // One that may not be written keeps out the copies on this machine all the same, as the earlier builds' did.
    if (number < 0 && (error == EACCES || error == EROFS)) number = openLockFileAs(folder, O_RDONLY);
    if (number < 0) return {.whyNot = std::strerror(error)};
    if (::fstat(number, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(number);
        return {.whyNot = NO_REGULAR_FILE};
    }
    return {.number = number};
}

}  // namespace

// A lock of the folder's own opening, unlike one of a file in it, holds whatever is done to the names: a copy made of
// second names of its files is another folder, and so is a new folder under the name of one that has been moved. The
// lock file is opened through the folder, so that it is the one in the folder that was locked, wherever that has gone;
// a copy made of second names shares it, and is kept out by it until it has one of its own.
DataFolderLock::DataFolderLock(const fs::path& named) {
    // The stores take an empty name for the working folder.
    const auto locked = std::make_shared<LockedFolder>(named.empty() ? fs::path(".") : named);
    std::shared_ptr<const Folder> folder(locked, &locked->folder);
    if (const auto& why = folder->whyMissing()) {
        mWhyUnwritable = why;
        mFolder = std::move(folder);
        return;
    }
    const int number = folder->descriptor();
    const int folderError = lockAtOnce(number);
    if (folderError == EWOULDBLOCK) {
        mIsHeldElsewhere = true;
        return;
    }

    const fs::path lockFile = folder->path() / LOCK_FILE;
    Opened opened = openLockFile(number);
    if (opened.number >= 0) {
        if (const int fileError = lockAtOnce(opened.number); fileError == 0) {
            locked->lockFile = opened.number;
        } else {
            ::close(opened.number);
            if (fileError == EWOULDBLOCK) {
                mIsHeldElsewhere = true;
                return;
            }
            opened.whyNot = std::strerror(fileError);
        }
    }
    const bool isFileLocked = locked->lockFile >= 0;
    if (folderError != 0 && isFileLocked) {
        debugLine("DataFolderLock", folder->path().string(),
                  "cannot be locked, so the lock file alone keeps it:", std::strerror(folderError));
    }
    if (folderError == 0 && !isFileLocked) {
        debugLine(
            "DataFolderLock", lockFile.string(),
            "cannot be locked, so neither earlier builds nor copies on other machines are kept out:", opened.whyNot);
    }

    // A folder that an earlier run made may no longer be writable. access() finds that, and a read-only mount even for
    // root, who may write whatever the permissions say. The stores name their files from the folder, so however long
    // its path, there is room for their names.
    if (::faccessat(number, ".", W_OK | X_OK, 0) != 0) {
        const int error = errno;
        mWhyUnwritable = reason(folder->path(), error);
    } else if (folderError != 0 && !isFileLocked) {
        mWhyUnlocked = reason(folder->path(), folderError) + ", and " + lockFile.string() + ": " + opened.whyNot;
    }
    mFolder = std::move(folder);
}

}  // namespace tilvane
