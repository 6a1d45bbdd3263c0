#include "support/Refusals.h"

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace tilvane::test {
namespace {

#if defined(__x86_64__)
constexpr unsigned OWN_ARCHITECTURE = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned OWN_ARCHITECTURE = AUDIT_ARCH_AARCH64;
#else
#error "no system call numbers known for this architecture"
#endif

// The lower half of an argument, which is all of an int's.
constexpr std::uint32_t lowerHalfOf(int argument) {
    static_assert(std::endian::native == std::endian::little);
    return offsetof(seccomp_data, args) + argument * sizeof(seccomp_data::args[0]);
}

// The system call `call` fails with `error` when the program's checks let it, and every other goes through. The checks
// jump past the refusal, one statement after them, to let the call through.
void refuse(long call, std::vector<sock_filter> checks, int error) {
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    program.insert(program.end(), checks.begin(), checks.end());
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & 0xFFFF)));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filterSystemCalls(program);
}

}  // namespace

void refuseOpeningToRead(int error) {
    // As openRegularAt opens a file: anything else, such as a draft, the lock file, a library or an asset by its path,
    // opens with other flags or from the working folder.
    constexpr auto FLAGS = static_cast<std::uint32_t>(O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    refuse(SYS_openat,
           {
               BPF_STMT(BPF_LD | BPF_W | BPF_ABS, lowerHalfOf(0)),
               BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(AT_FDCWD), 3, 0),
               BPF_STMT(BPF_LD | BPF_W | BPF_ABS, lowerHalfOf(2)),
               BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, FLAGS, 0, 1),
           },
           error);
}

void refuseOpeningFolders(int error) {
    // As Folder opens its folder; a listing of a folder opens it non-blocking.
    constexpr auto FLAGS = static_cast<std::uint32_t>(O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    refuse(SYS_openat,
           {
               BPF_STMT(BPF_LD | BPF_W | BPF_ABS, lowerHalfOf(2)),
               BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, FLAGS, 0, 1),
           },
           error);
}

void refuseReading(int error) {
    refuse(SYS_read,
           {
               BPF_STMT(BPF_LD | BPF_W | BPF_ABS, lowerHalfOf(0)),
               BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 0, 1),
           },
           error);
}

void filterSystemCalls(const std::vector<sock_filter>& program) {
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, OWN_ARCHITECTURE, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    filter.insert(filter.end(), program.begin(), program.end());
    const sock_fprog installed{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &installed) != 0) {
        throw std::system_error(errno, std::generic_category(), "seccomp");
    }
}

}  // namespace tilvane::test
