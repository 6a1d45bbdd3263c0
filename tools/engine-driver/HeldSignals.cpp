#include "HeldSignals.h"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <sys/signalfd.h>
#include <unistd.h>

#include "base/StopSignals.h"

namespace tilvane::driver {

// A signal held back stays pending, where the descriptor sees it, instead of being acted on. So there is no handler,
// and none is lost however close to a wait it comes.
HeldSignals::HeldSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : stopSignals()) sigaddset(&signals, number);
    if (const int error = pthread_sigmask(SIG_BLOCK, &signals, nullptr)) {
        throw std::system_error(error, std::generic_category(), "pthread_sigmask");
    }
    // An ignored signal may be let fall as it comes, even while it is held back.
    std::signal(SIGINT, SIG_DFL);
    mSignals = Descriptor(signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC));
    if (!mSignals.isOpen()) throw std::system_error(errno, std::generic_category(), "signalfd");
}

// Each is read off, so that the descriptor sees the next one come, even of the same kind.
void HeldSignals::take() {
    signalfd_siginfo taken{};
    while (retryOnSignal([&] { return ::read(mSignals.get(), &taken, sizeof taken); }) ==
           static_cast<ssize_t>(sizeof taken)) {
        if (mTaken++ == 0) mStopAskedAt = std::chrono::steady_clock::now();
    }
}

}  // namespace tilvane::driver
