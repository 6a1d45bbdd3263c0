#include "base/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DebugOutput.h"
#include "base/Descriptor.h"
#include "base/File.h"
#include "base/Format.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

// Earlier builds locked this file alone, and a copy of this one on another machine keeps the folder through it.
constexpr const char* LOCK_FILE = "tilvane.lock";

constexpr const char* NO_REGULAR_FILE = "no regular file has the name";

std::string reason(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// The lock file closes with the folder, so that all the locks go with the last one who shares it.
struct LockedFolder {
    explicit LockedFolder(const fs::path& path) : folder(path) {}

    Folder folder;
    Descriptor lockFile;
};

// 0 once the lock is taken, else the reason why not: EWOULDBLOCK while another opening holds it. It never waits.
int lockAtOnce(int number) {
    return retryOnSignal([number] { return ::flock(number, LOCK_EX | LOCK_NB); }) == 0 ? 0 : errno;
}

// A record lock of the whole file, however long it grows, that belongs to the opening as flock's lock does: unlike a
// lock of the process, it is let go by no close of another descriptor of the file. A file that may only be read takes
// a lock for reading, which keeps out every writer but no other reader. 0 once it is taken, else the reason why not.
int lockRecordsAtOnce(int number, bool isWritable) {
    struct flock whole {};
    whole.l_type = isWritable ? F_WRLCK : F_RDLCK;
    whole.l_whence = SEEK_SET;
    return retryOnSignal([&] { return ::fcntl(number, F_OFD_SETLK, &whole); }) == 0 ? 0 : errno;
}

bool areRecordsHeld(int error) {
    return error == EAGAIN || error == EACCES;
}

int openLockFileAs(int folder, int flags) {
    return retryOnSignal(
        [&] { return ::openat(folder, LOCK_FILE, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666); });
}

struct Opened {
    Descriptor file;
    bool isWritable = false;
    bool hasOtherNames = false;
    std::string whyNot;
    // Why it was opened for reading alone.
    std::string whyReadOnly;
};

// A network file system carries the lock only of a regular file opened for writing. Whatever else has the name is the
// user's, and a name seen to be no regular file is not opened at all: a link is never followed, a FIFO never waited on
// and a device never opened. What is opened is looked at again, since the name may have been given to something else in
// between. Nothing else in the process opens the file, since on a network file system the lock is one that closing any
// descriptor of the file lets go. Each opening is closed at exec, so that a program the game starts, such as a browser,
// shares none of the locks and cannot keep them after the game.
Opened openLockFile(int folder) {
    struct stat seen {};
    if (::fstatat(folder, LOCK_FILE, &seen, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(seen.st_mode)) {
        return {.whyNot = NO_REGULAR_FILE};
    }
    Descriptor file(openLockFileAs(folder, O_WRONLY | O_CREAT));
    const int error = errno;
    const bool isWritable = file.isOpen();
    // One that may not be written keeps out the copies on this machine all the same, as the earlier builds' did.
    if (!isWritable && (error == EACCES || error == EROFS)) file = Descriptor(openLockFileAs(folder, O_RDONLY));
    if (!file.isOpen()) return {.whyNot = std::strerror(error)};
    if (::fstat(file.get(), &seen) != 0 || !S_ISREG(seen.st_mode)) return {.whyNot = NO_REGULAR_FILE};
    return {.file = std::move(file),
            .isWritable = isWritable,
            .hasOtherNames = seen.st_nlink > 1,
            .whyReadOnly = isWritable ? "" : std::strerror(error)};
}

// What came of locking the lock file.
struct LockedFile {
    // Open while either lock is taken.
    Descriptor descriptor;
    bool isHeldElsewhere = false;
    bool isFlocked = false;
    // Why it takes no flock, or no lock at all.
    std::string whyUnlocked;
};

// Both locks of the lock file, through its one opening, which goes to the result while either is taken. On a network
// file system's client, flock is carried to the server as a record lock of the whole file that belongs to this
// opening, as the record lock does, so that the two never keep each other out.
LockedFile lockBoth(Opened& opened, const fs::path& lockFile) {
    if (!opened.file.isOpen()) return {.whyUnlocked = opened.whyNot};
    const int fileError = lockAtOnce(opened.file.get());
    // Not tried once the flock is found held, and then never read.
    const int recordError = fileError == EWOULDBLOCK ? 0 : lockRecordsAtOnce(opened.file.get(), opened.isWritable);
    if (fileError == EWOULDBLOCK || areRecordsHeld(recordError)) return {.isHeldElsewhere = true};
    LockedFile locked{.isFlocked = fileError == 0, .whyUnlocked = fileError == 0 ? "" : std::strerror(fileError)};
    if (fileError == 0 || recordError == 0) locked.descriptor = std::move(opened.file);
    // A network file system carries an exclusive flock as a record lock for writing, which a file opened for reading
    // alone is refused.
    if (fileError != 0 && recordError == 0) {
        debugTrace(format("DataFolderLock {0} takes no flock, so its record lock alone keeps it: {1}",
                          lockFile.string(), locked.whyUnlocked));
    }
    if (fileError == 0 && recordError != 0) {
        debugTrace(format(
            "DataFolderLock {0} takes no record lock, so a copy on the machine that serves it is not kept out: {1}",
            lockFile.string(), std::strerror(recordError)));
    }
    return locked;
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
        // Played on, such a folder would seem empty: the stores would answer their defaults, and a copy that had the
        // folder would not be seen.
        if (folder->isOutOfReach()) {
            throw std::runtime_error("the data folder " + folder->path().string() +
                                     " cannot be opened now, so nothing in it can be read: " + *why);
        }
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
    LockedFile file = lockBoth(opened, lockFile);
    if (file.isHeldElsewhere) {
        mIsHeldElsewhere = true;
        // Only the folder's own lock, taken here, tells that the holder is none of the copies that reach the folder as
        // this one does. Where it cannot be taken, one of those holds the lock file too.
        if (folderError == 0) mHeldLockFile = HeldLockFile{.path = lockFile, .hasOtherNames = opened.hasOtherNames};
        return;
    }
    const bool isFileLocked = file.descriptor.isOpen();
    locked->lockFile = std::move(file.descriptor);
    // A lock for reading keeps out no copy that can only read the file too, as every copy of the same user can. Where
    // it is all there is, a second copy on the folder gets in as where there is no lock.
    const bool isReadLockAlone = isFileLocked && !file.isFlocked && !opened.isWritable;
    const std::string whyFileUnlocked = isReadLockAlone ? opened.whyReadOnly : file.whyUnlocked;
    if (folderError != 0 && isFileLocked && !isReadLockAlone) {
        debugTrace(format("DataFolderLock {0} cannot be locked, so the lock file alone keeps it: {1}",
                          folder->path().string(), std::strerror(folderError)));
    }
    if (folderError == 0 && !isFileLocked) {
        debugTrace(format(
            "DataFolderLock {0} cannot be locked, so neither earlier builds nor copies on other machines are kept out: "
            "{1}",
            lockFile.string(), whyFileUnlocked));
    }

    // A folder that an earlier run made may no longer be writable. access() finds that, and a read-only mount even for
    // root, who may write whatever the permissions say. The stores name their files from the folder, so however long
    // its path, there is room for their names.
    if (::faccessat(number, ".", W_OK | X_OK, 0) != 0) {
        const int error = errno;
        mWhyUnwritable = reason(folder->path(), error);
    } else if (folderError != 0 && (!isFileLocked || isReadLockAlone)) {
        mWhyUnlocked = reason(folder->path(), folderError) + ", and " + lockFile.string() + ": " + whyFileUnlocked;
    } else if (isFileLocked && !opened.isWritable) {
        mWhyLockFileUnwritable = lockFile.string() + ": " + opened.whyReadOnly;
    }
    mFolder = std::move(folder);
}

std::string DataFolderLock::describeInUse(const fs::path& folder) {
    return "the game or the engine driver is already running with the data folder " + folder.string();
}

// The folder's own lock, taken here, reaches every copy on this machine that reaches the folder through the same file
// system, so whoever holds the file is on another machine, of an earlier build, on another folder, or behind another
// mount, such as a FUSE mount that carries the locks of files but not the folder's. Any of them may be gone: a lock of
// a network file system can outlive its machine's crash.
std::vector<std::string> DataFolderLock::HeldLockFile::describe(const fs::path& folder) const {
    std::vector<std::string> lines = {
        "the data folder " + folder.string() + " is in use through its lock file " + path.string() +
        ", by the game or the engine driver on another machine, by an earlier version, by a copy on another folder "
        "that shares the file through hard links, or by a copy on this machine that reaches the folder through "
        "another mount, such as a FUSE mount"};
    if (hasOtherNames) {
        lines.emplace_back(
            "the lock file has other names, so this folder is a copy made of hard links, or the original "
            "of one");
    }
    lines.push_back("if none of those is running, removing " + path.string() + " frees the folder");
    return lines;
}

}  // namespace tilvane
