#pragma once

#include <algorithm>
#include <csignal>

#include <sys/resource.h>
#include <sys/types.h>

namespace tilvane::test {

// While it exists, every write to a file stops after a few bytes, or the room given. Unlike permissions, that binds
// root too. As under a shell's `ulimit -f`, a write past it raises SIGXFSZ, whose own action ends the process; a child
// process inherits both.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 4) : mHandler(std::signal(SIGXFSZ, SIG_DFL)) {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit tiny{.rlim_cur = room, .rlim_max = mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    void (*mHandler)(int);
    rlimit mLimit{};
};

// The same for another process of the user's, from now on: as if its disk filled up, or had room again with
// RLIM_INFINITY. Its children keep the limits they were given.
inline bool limitFileSize(pid_t process, rlim_t room) {
    rlimit limit{};
    if (prlimit(process, RLIMIT_FSIZE, nullptr, &limit) != 0) return false;
    limit.rlim_cur = std::min(room, limit.rlim_max);
    return prlimit(process, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

}  // namespace tilvane::test
