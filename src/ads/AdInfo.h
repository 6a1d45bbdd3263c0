#pragma once

#include <functional>
#include <string>

#include "base/Connection.h"

namespace tilvane {

// A banner that the native side has created, with the timer that catches it staying silent after it is shown.
// The AdBridge owns it.
class AdInfo {
public:
    AdInfo(const std::string& adName, double timeoutSeconds, std::function<void()> onTimeout);

    // Always runs the whole timeout again.
    void startTimer();
    void stopTimer() { mTimer.cancel(); }

private:
    double mTimeoutSeconds;  // 0 for a banner that never times out
    std::function<void()> mOnTimeout;
    Connection mTimer;
};

}  // namespace tilvane
