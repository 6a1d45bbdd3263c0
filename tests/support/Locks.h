#pragma once

#include <filesystem>

// What keeps a data folder besides a copy of this build: an earlier build, and a file system without locks.
namespace tilvane::test {

// The lock of tilvane.lock in the folder, taken at once if it can be, as builds before the folder's own lock took it
// for their run and as a copy on another machine takes it over a network file system. Held from a second opening in
// this process, it stands for another program.
class EarlierBuildLock {
public:
    explicit EarlierBuildLock(const std::filesystem::path& folder);
    EarlierBuildLock(const EarlierBuildLock&) = delete;
    EarlierBuildLock& operator=(const EarlierBuildLock&) = delete;
    ~EarlierBuildLock();

    bool isTaken() const { return mIsTaken; }

private:
    int mNumber = -1;
    bool mIsTaken = false;
};

// From now on every flock in this process and in what it starts fails, as on a file system that has no locks.
void refuseLocks();

}  // namespace tilvane::test
