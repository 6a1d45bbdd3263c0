#pragma once

#include <string>

#include "ads/NativeAdFrame.h"
#include "base/Service.h"

namespace tilvane {

// The switch that every native ad goes through: it picks the network, and does nothing anywhere but on iOS. The ids
// come from MahjongAdConfig::nativeAdId. The application owns it.
class NativeAdManager : public Service<NativeAdManager> {
public:
    enum class Network { Facebook, AdMob };

    explicit NativeAdManager(bool isIOS, Network network = Network::Facebook) : mIsEnabled(isIOS), mNetwork(network) {}

    bool useFB() const { return mNetwork == Network::Facebook; }

    void nativeAdLoad(const std::string& unitID) const;
    void nativeAdShow(const std::string& unitID, const NativeAdFrame& frame) const;
    void nativeAdHide(const std::string& unitID) const;

    // A suppressed ad stays out of sight, shown or not, until it is resumed.
    void nativeAdSuppress(const std::string& unitID) const;
    void nativeAdResume(const std::string& unitID) const;

private:
    template <class Function, class... Args>
    void send(Function facebook, Function adMob, const Args&... args) const;

    bool mIsEnabled;
    Network mNetwork;
};

}  // namespace tilvane
