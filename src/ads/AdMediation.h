#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdBridge.h"
#include "ads/AdConfig.h"
#include "ads/RotatingBanner.h"
#include "base/Service.h"

namespace tilvane {

// Keeps one banner showing in the ad band, replacing it whenever it fails or stays silent, and holds the bridge for
// everyone else. The application owns it, and makes it after the Capabilities and the Lifecycle.
class AdMediation : public Service<AdMediation> {
public:
    // What the mediation needs from the layers above it.
    struct Surroundings {
        bool isDesktop = false;
        std::function<BannerPosition()> bannerPosition = [] { return BannerPosition::Bottom; };
        std::function<std::unique_ptr<RotatingBanner>()> createMyAd;
    };

    AdMediation(AdConfig adConfig, Surroundings surroundings);

    AdBridge& getAdBridge() { return mAdBridge; }

    // Shows the first banner. Does nothing on a desktop, or a second time.
    void start();

    // Replaces the banner, once started.
    void setAds();

    // Puts the cross-promotion banner in the ad band.
    void myAdStart();

    // Fetches a list of networks to try in turn, each name followed by a line of parameters, and replaces the banner.
    // When the download fails the last list that was fetched serves.
    void loadMediationFile(const std::string& url);

private:
    void pause();
    void resume();
    std::string takeAdName();
    void onMediationFile(const std::optional<std::string>& fetched);

    AdConfig mAdConfig;
    Surroundings mSurroundings;
    AdBridge mAdBridge;
    std::unique_ptr<RotatingBanner> mMyAd;
    std::deque<std::string> mAdNames;
    std::string mCurrentAdName;  // empty at first; the bridge ignores a name it has no banner for
    bool mIsStart = false;
    Connections mListeners;
    Connection mDownload;
};

}  // namespace tilvane
