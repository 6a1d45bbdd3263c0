#pragma once

#include <csignal>

#include <sys/resource.h>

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

}  // namespace tilvane::test
