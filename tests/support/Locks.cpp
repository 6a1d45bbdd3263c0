#include "support/Locks.h"

#include <bit>
#include <cerrno>
#include <cstddef>
#include <system_error>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/Refusals.h"

namespace tilvane::test {
namespace {

constexpr unsigned NO_CALL = ~0U;

// As the earlier builds opened it: by its path, made when missing, and for reading only where it may not be written.
int openLockFile(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "tilvane.lock";
    constexpr int FLAGS = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int number = ::open(file.c_str(), O_RDWR | O_CREAT | FLAGS, 0666);
    if (number < 0 && (errno == EACCES || errno == EROFS)) number = ::open(file.c_str(), O_RDONLY | FLAGS);
    if (number < 0) throw std::system_error(errno, std::generic_category(), file.string());
    return number;
}

}  // namespace

EarlierBuildLock::EarlierBuildLock(const std::filesystem::path& folder) : mNumber(openLockFile(folder)) {
    mIsTaken = ::flock(mNumber, LOCK_EX | LOCK_NB) == 0;
}

EarlierBuildLock::~EarlierBuildLock() {
    ::close(mNumber);
}

ServedLock::ServedLock(const std::filesystem::path& folder) : mNumber(openLockFile(folder)) {
    struct flock whole {};
    whole.l_type = (::fcntl(mNumber, F_GETFL) & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK;
    whole.l_whence = SEEK_SET;
    mIsTaken = ::fcntl(mNumber, F_OFD_SETLK, &whole) == 0;
}

ServedLock::~ServedLock() {
    ::close(mNumber);
}

namespace {

// flock and fcntl's commands that take a record lock, each where it is refused, fail with `error`, as the kernel fails
// them where there are no locks with ENOLCK. The command is an int, so the lower half of its argument is all that
// counts.
void refuse(bool isFlockRefused, bool areRecordLocksRefused, int error) {
    constexpr auto LOWER_HALF_OF_THE_COMMAND = offsetof(seccomp_data, args) + sizeof(seccomp_data::args[0]);
    static_assert(std::endian::native == std::endian::little);
    filterSystemCalls({
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, isFlockRefused ? SYS_flock : NO_CALL, 6, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, areRecordLocksRefused ? SYS_fcntl : NO_CALL, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, LOWER_HALF_OF_THE_COMMAND),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_SETLK, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_SETLKW, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_OFD_SETLK, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_OFD_SETLKW, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    });
}

}  // namespace

void refuseLocks() {
    refuse(true, true, ENOLCK);
}

void refuseRecordLocks(int error) {
    refuse(false, true, error);
}

void refuseFlocks() {
    refuse(true, false, ENOLCK);
}

// Root writes what nobody may by the capability to override permissions. A program that root starts gets every
// capability in the bounding set, so it goes from there as well as from this process's own.
void obeyPermissions() {
    if (::geteuid() == 0 && ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0) {
        throw std::system_error(errno, std::generic_category(), "PR_CAPBSET_DROP");
    }
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, sets) != 0) throw std::system_error(errno, std::generic_category(), "capget");
    constexpr unsigned OVERRIDE = 1U << CAP_DAC_OVERRIDE;
    sets[0].effective &= ~OVERRIDE;
    sets[0].permitted &= ~OVERRIDE;
    sets[0].inheritable &= ~OVERRIDE;
    if (::syscall(SYS_capset, &header, sets) != 0) throw std::system_error(errno, std::generic_category(), "capset");
}

}  // namespace tilvane::test
