#pragma once

#include <chrono>
#include <utility>

namespace tilvane {

// Measures real time, for a main loop to advance the Clock by.
class Stopwatch {
public:
    // The seconds since the previous lap, or since construction.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(mLast, now)).count();
    }

private:
    std::chrono::steady_clock::time_point mLast = std::chrono::steady_clock::now();
};

}  // namespace tilvane
