#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tilvane {

// Keeps a data folder to one process, the game's or the engine driver's, for as long as it lives. Each writes its
// stores whole from what it holds, so a second one on the same folder would write over what the first keeps. The kernel
// lets the lock go however the process ends, so a copy that was killed keeps nobody out. The program owns it, from
// before anything reads the stores until after their last write.
class DataFolderLock {
public:
    // Makes the folder if need be. Where the file system has no locks, the folder is kept without one.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

    // Another process keeps the folder, and this one must leave every file in it alone.
    bool isHeldElsewhere() const { return mIsHeldElsewhere; }
    // Why nothing can be written there, when that shows while the lock is taken.
    const std::optional<std::string>& whyUnwritable() const { return mWhyUnwritable; }

private:
    void take(const std::filesystem::path& file);

    int mNumber = -1;
    bool mIsHeldElsewhere = false;
    std::optional<std::string> mWhyUnwritable;
};

}  // namespace tilvane
