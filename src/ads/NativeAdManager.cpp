/*
 * Forwards each native ad call to the AdBridge that the AdMediation holds, through send, which
 * chooses between the Facebook and the AdMob method. The bridge's true or false answer is dropped,
 * so a caller does not learn of a failure.
 */
#include "ads/NativeAdManager.h"

#include "ads/AdMediation.h"

namespace tilvane {

// Both methods share one type parameter, so each pair must have the same signature. When disabled,
// the AdMediation is not even looked up.
template <class Function, class... Args>
void NativeAdManager::send(Function facebook, Function adMob, const Args&... args) const {
    if (mIsEnabled) std::invoke(useFB() ? facebook : adMob, AdMediation::i().getAdBridge(), args...);
}

void NativeAdManager::nativeAdLoad(const std::string& unitID) const {
    send(&AdBridge::fBNativeAdLoad, &AdBridge::adMobNativeAdLoad, unitID);
}

void NativeAdManager::nativeAdShow(const std::string& unitID, const NativeAdFrame& frame) const {
    send(&AdBridge::fBNativeAdShow, &AdBridge::adMobNativeAdShow, unitID, frame);
}

void NativeAdManager::nativeAdHide(const std::string& unitID) const {
    send(&AdBridge::fBNativeAdHide, &AdBridge::adMobNativeAdHide, unitID);
}

void NativeAdManager::nativeAdSuppress(const std::string& unitID) const {
    send(&AdBridge::fBNativeAdSuppress, &AdBridge::adMobNativeAdSuppress, unitID);
}

void NativeAdManager::nativeAdResume(const std::string& unitID) const {
    send(&AdBridge::fBNativeAdResume, &AdBridge::adMobNativeAdResume, unitID);
}

}  // namespace tilvane
