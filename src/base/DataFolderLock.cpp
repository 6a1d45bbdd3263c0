#include "base/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <sys/file.h>
#include <unistd.h>

#include "base/DebugOutput.h"
#include "base/File.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;

std::string reason(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

}  // namespace

// A lock of the folder's own opening, unlike one of a file in it, holds whatever is done to the names: a copy made of
// second names of its files is another folder, and so is a new folder under the name of one that has been moved.
// Earlier versions locked a file named tilvane.lock, and whatever stands at that name is left alone.
DataFolderLock::DataFolderLock(const fs::path& named) {
    // The stores take an empty name for the working folder.
    auto folder = std::make_shared<const Folder>(named.empty() ? fs::path(".") : named);
    if (const auto& why = folder->whyMissing()) {
        mWhyUnwritable = why;
        mFolder = std::move(folder);
        return;
    }
    const int number = folder->descriptor();
    int result = 0;
    do {
        result = ::flock(number, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno == EWOULDBLOCK) {
        mIsHeldElsewhere = true;
        return;
    }
    if (result != 0) {
        const int error = errno;
        debugLine("DataFolderLock", folder->path().string(),
                  "cannot be locked, so the folder is kept without:", std::strerror(error));
    }
    // A folder that an earlier run made may no longer be writable. access() finds that, and a read-only mount even for
    // root, who may write whatever the permissions say. The stores name their files from the folder, so however long
    // its path, there is room for their names.
    if (::faccessat(number, ".", W_OK | X_OK, 0) != 0) mWhyUnwritable = reason(folder->path(), errno);
    mFolder = std::move(folder);
}

}  // namespace tilvane
