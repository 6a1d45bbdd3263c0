#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tilvane {

class Folder;

// Keeps a data folder to one process, the game's or the engine driver's, for as long as it lives. Each writes its
// stores whole from what it holds, so a second one on the same folder would write over what the first keeps. The lock
// is on the folder itself, not on a name in it, so that neither removing a file nor renaming the folder lets a second
// one in, and the kernel lets it go however the process ends. Beside it, for the same time, it locks the file
// tilvane.lock in the folder twice, through one opening: with flock, which a network file system carries to the machine
// that serves the folder, as it carries no lock of a folder, and which earlier builds take alone; and with a record
// lock of the whole file, which is how that machine holds the locks of the others, unseen by its own flock. The program
// owns it, from before anything reads the stores until after their last write, and has the stores write through its
// folder().
class DataFolderLock {
public:
    // Makes the folder if need be, and the lock file when it is missing. Where the file system has no locks, the folder
    // is kept without one. Throws std::runtime_error, with the reason, when the folder cannot be opened for want of
    // descriptors or memory.
    explicit DataFolderLock(const std::filesystem::path& folder);

    // Another process keeps the folder, and this one must leave every file in it alone.
    bool isHeldElsewhere() const { return mIsHeldElsewhere; }

    // What a program tells its user, in English, of a folder held elsewhere when it has no heldLockFile(). The program
    // puts its name before it.
    static std::string describeInUse(const std::filesystem::path& folder);

    // The lock file, when another process holds it though the folder's own lock was taken here, so that the holder is
    // one that the folder's lock does not reach: a copy on another machine, an earlier build, one on another folder
    // that shares the file through hard links, or one on this machine that reaches the folder through another mount.
    struct HeldLockFile {
        std::filesystem::path path;
        // The file has more names than this one, so the folder is a copy made of hard links, or was copied so.
        bool hasOtherNames = false;

        // What a program tells its user of it, in English, a line each: who may hold the file, and that removing it
        // frees the folder if none of them runs. Each program puts its name before each line.
        std::vector<std::string> describe(const std::filesystem::path& folder) const;
    };
    // Set only when the folder is held elsewhere through its lock file alone. Where the folder cannot be locked, a copy
    // on this very folder holds its lock file too, and removing that would let a second one in, so none is set.
    const std::optional<HeldLockFile>& heldLockFile() const { return mHeldLockFile; }
    // Why nothing can be written there, when that shows while the lock is taken.
    const std::optional<std::string>& whyUnwritable() const { return mWhyUnwritable; }
    // Why neither lock could be taken, or that of the lock file for reading alone, when the folder can be written: a
    // second copy could then run on it at once.
    const std::optional<std::string>& whyUnlocked() const { return mWhyUnlocked; }
    // Why the lock file cannot be written, when it is locked and the folder can be written, and no whyUnlocked() is
    // told. Its record lock is then one for reading, which keeps out no other copy that can only read the file too:
    // none on another machine, and perhaps none on this one through another mount, where the other locks need not
    // reach. The path is in it.
    const std::optional<std::string>& whyLockFileUnwritable() const { return mWhyLockFileUnwritable; }
    // The folder that was locked, wherever it is moved to since; none when it is held elsewhere. The locks last as
    // long as the last one who shares it.
    const std::shared_ptr<const Folder>& folder() const { return mFolder; }

private:
    std::shared_ptr<const Folder> mFolder;
    bool mIsHeldElsewhere = false;
    std::optional<HeldLockFile> mHeldLockFile;
    std::optional<std::string> mWhyUnwritable;
    std::optional<std::string> mWhyUnlocked;
    std::optional<std::string> mWhyLockFileUnwritable;
};

}  // namespace tilvane
