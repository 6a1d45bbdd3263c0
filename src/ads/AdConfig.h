#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdBridge.h"

namespace tilvane {

// What the mediation needs to know of an app's ad accounts on the platform it runs on. The AdMediation keeps a copy;
// MahjongAdConfig makes this app's.
class AdConfig {
public:
    // The ids that create each network's banner, by the network's name in lower case.
    using AdMap = std::map<std::string, AdBridge::Ids>;

    AdConfig(AdMap adMap, std::string adMobAppId, std::string adUrl)
        : mAdMap(std::move(adMap)), mAdMobAppId(std::move(adMobAppId)), mAdUrl(std::move(adUrl)) {}

    // The name may be in any case. None for a network that the platform does not have.
    std::optional<AdBridge::Ids> getIds(std::string adName) const;
    const std::string& getAdMobAppId() const { return mAdMobAppId; }

    // Where the maker's site keeps the mediation text.
    const std::string& getAdUrl() const { return mAdUrl; }

    // The seconds that a shown banner may stay silent.
    static constexpr double getTimeout() { return 20; }

    // Where a banner goes unless the screen's layout says otherwise.
    static constexpr BannerPosition getPositions() { return BannerPosition::Top; }

    // The mediation text to fall back on when none was ever stored.
    static constexpr std::string_view getMediationFileString() { return "MyAd"; }

private:
    AdMap mAdMap;
    std::string mAdMobAppId;
    std::string mAdUrl;
};

}  // namespace tilvane
