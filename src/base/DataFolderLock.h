#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tilvane {

class Folder;

// Keeps a data folder to one process, the game's or the engine driver's, for as long as it lives. Each writes its
// stores whole from what it holds, so a second one on the same folder would write over what the first keeps. The lock
// is on the folder itself, not on a name in it, so that neither removing a file nor renaming the folder lets a second
// one in, and the kernel lets it go however the process ends. Beside it, for the same time, it locks the file
// tilvane.lock in the folder: a network file system carries that lock to the other machines, as it carries none of a
// folder, and earlier builds take that one alone. The program owns it, from before anything reads the stores until
// after their last write, and has the stores write through its folder().
class DataFolderLock {
public:
    // Makes the folder if need be, and the lock file when it is missing. Where the file system has no locks, the folder
    // is kept without one.
    explicit DataFolderLock(const std::filesystem::path& folder);

    // Another process keeps the folder, and this one must leave every file in it alone.
    bool isHeldElsewhere() const { return mIsHeldElsewhere; }
    // Why nothing can be written there, when that shows while the lock is taken.
    const std::optional<std::string>& whyUnwritable() const { return mWhyUnwritable; }
    // Why neither lock could be taken, when the folder can be written: a second copy could then run on it at once.
    const std::optional<std::string>& whyUnlocked() const { return mWhyUnlocked; }
    // The folder that was locked, wherever it is moved to since; none when it is held elsewhere. Both locks last as
    // long as the last one who shares it.
    const std::shared_ptr<const Folder>& folder() const { return mFolder; }

private:
    std::shared_ptr<const Folder> mFolder;
    bool mIsHeldElsewhere = false;
    std::optional<std::string> mWhyUnwritable;
    std::optional<std::string> mWhyUnlocked;
};

}  // namespace tilvane
