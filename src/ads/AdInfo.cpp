/*
 * Holds a banner's timeout and arms it on the Clock, unless the seconds are 0.
 */
#include "ads/AdInfo.h"

#include "base/Clock.h"

namespace tilvane {

// The prefix is case-sensitive: "AdLantis" gets 0, "adlantis" keeps its timeout.
AdInfo::AdInfo(const std::string& adName, double timeoutSeconds, std::function<void()> onTimeout)
    : mTimeoutSeconds(adName.starts_with("AdLantis") ? 0 : timeoutSeconds), mOnTimeout(std::move(onTimeout)) {}

void AdInfo::startTimer() {
    if (mTimeoutSeconds > 0) mTimer = Clock::i().after(mTimeoutSeconds, mOnTimeout);
}

}  // namespace tilvane
