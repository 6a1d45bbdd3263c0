#pragma once

#include <csignal>

#include <sys/resource.h>

namespace tilvane::test {

// While it exists, every write to a file stops after a few bytes. Unlike permissions, that binds root too.
class FullDisk {
public:
    FullDisk() : mHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit tiny{.rlim_cur = 4, .rlim_max = mLimit.rlim_max};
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
