#include "base/StopSignals.h"

#include <csignal>

namespace tilvane {

// A script's background job starts with SIGINT ignored, which is no choice of its user's. Under nohup SIGHUP is.
std::vector<int> stopSignals() {
    std::vector<int> signals = {SIGINT};
    for (const int number : {SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (sigaction(number, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) signals.push_back(number);
    }
    return signals;
}

}  // namespace tilvane
