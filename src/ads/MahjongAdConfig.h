#pragma once

#include <string>

#include "ads/AdConfig.h"

namespace tilvane {

// The kinds of popup that have a native ad of their own.
enum class AdPlacement { PopupModal, KyokuEnd, GameEnd };

// This app's ad configuration, taken from the deployment settings for the platform that the Capabilities name.
// The application makes it for the AdMediation.
class MahjongAdConfig : public AdConfig {
public:
    MahjongAdConfig();

    // The placement's id with the network that the NativeAdManager uses.
    static const std::string& nativeAdId(AdPlacement placement);

    // What the rating prompt knows this app by.
    static const std::string& ratedAppId();
};

}  // namespace tilvane
