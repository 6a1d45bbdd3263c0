#include "base/DataFolderLock.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DebugOutput.h"
#include "base/File.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

// The stores' draft has a lock of its own on the folder, for the moments of a write; this one lasts for the run.
constexpr const char* LOCK_NAME = "tilvane.lock";

// The longest name that is written in the folder: a store's draft, such as Setting.json.new, or one of its files kept
// aside as Setting.json.damaged-N. The lock's own is shorter, so a folder may take the lock and then no store.
constexpr std::size_t LONGEST_NAME = 24;

// Never through a link, and never anything but a regular file, so that only regular files are ever locked. What stands
// in the way may then be moved aside without taking the lock from another copy.
int openRegular(const fs::path& file, int access) {
    int number = -1;
    do {
        number = ::open(file.c_str(), access | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (number < 0 && errno == EINTR);
    if (number < 0) return -1;
    struct stat opened {};
    if (::fstat(number, &opened) == 0 && S_ISREG(opened.st_mode)) return number;
    ::close(number);
    errno = EISDIR;
    return -1;
}

bool standsInTheWay(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == EOPNOTSUPP;
}

std::string reason(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& named) {
    // The stores take an empty name for the working folder.
    const fs::path folder = named.empty() ? fs::path(".") : named;
    try {
        makeFolders(folder);
    } catch (const std::system_error& error) {
        mWhyUnwritable = error.what();
        return;
    }
    take(folder / LOCK_NAME);
    // An earlier run may have made the lock file in a folder that can no longer be written. access() finds that, and a
    // read-only mount even for root, who may write whatever the permissions say.
    if (!mIsHeldElsewhere && !mWhyUnwritable && ::access(folder.c_str(), W_OK | X_OK) != 0) {
        mWhyUnwritable = reason(folder, errno);
    }
    if (!mIsHeldElsewhere && !mWhyUnwritable && folder.string().size() + 1 + LONGEST_NAME >= PATH_MAX) {
        mWhyUnwritable = reason(folder, ENAMETOOLONG);
    }
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : mNumber(std::exchange(other.mNumber, -1)),
      mIsHeldElsewhere(other.mIsHeldElsewhere),
      mWhyUnwritable(std::move(other.mWhyUnwritable)) {}

DataFolderLock::~DataFolderLock() {
    if (mNumber >= 0) ::close(mNumber);
}

void DataFolderLock::take(const fs::path& file) {
    mNumber = openRegular(file, O_RDWR | O_CREAT);
    if (mNumber < 0 && standsInTheWay(errno)) {
        try {
            moveAside(file, file);
        } catch (const std::system_error&) {
        }
        mNumber = openRegular(file, O_RDWR | O_CREAT);
    }
    // A lock file that we may not write, or one on a read-only mount, takes a lock all the same.
    if (const int error = errno; mNumber < 0 && (error == EACCES || error == EROFS)) {
        mNumber = openRegular(file, O_RDONLY);
        errno = error;
    }
    if (mNumber < 0) {
        mWhyUnwritable = reason(file, errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(mNumber, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    if (errno == EWOULDBLOCK) {
        mIsHeldElsewhere = true;
    } else {
        debugLine("DataFolderLock", file.string(),
                  "cannot be locked, so the folder is kept without:", std::strerror(errno));
    }
    ::close(std::exchange(mNumber, -1));
}

}  // namespace tilvane
