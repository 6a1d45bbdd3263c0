#pragma once

#include <cerrno>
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

// A record lock of the whole of tilvane.lock in the folder, taken at once if it can be, as the machine that serves the
// folder over a network file system holds the locks of the other machines, unseen by a flock of its own: one for
// reading where the file can only be read. It belongs to its opening, so that, held in this process, it stands for
// another program, and no close of another descriptor of the file in this process lets it go.
class ServedLock {
public:
    explicit ServedLock(const std::filesystem::path& folder);
    ServedLock(const ServedLock&) = delete;
    ServedLock& operator=(const ServedLock&) = delete;
    ~ServedLock();

    bool isTaken() const { return mIsTaken; }

private:
    int mNumber = -1;
    bool mIsTaken = false;
};

// From now on every lock of a file, flock's and a record lock, in this process and in what it starts fails, as on a
// file system that has no locks.
void refuseLocks();
// The same for record locks alone, as on a file system that has flock's locks only. Each fails with `error`, which may
// also be EACCES, as a record lock held elsewhere may be refused.
void refuseRecordLocks(int error = ENOLCK);
// The same for flock alone, as on a file system that cannot lock a folder. A flock of a file fails too, since a filter
// of system calls cannot tell the two apart, and record locks then keep the lock file.
void refuseFlocks();

// From now on this process and what it starts are bound by the permissions of files, even as root, who would otherwise
// write a file that nobody may write.
void obeyPermissions();

}  // namespace tilvane::test
