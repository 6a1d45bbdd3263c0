#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"

namespace tilvane {

// One network's native-ad id for each kind of popup.
struct NativeAdIds {
    std::string popupModal;
    std::string kyokuEnd;
    std::string gameEnd;
};

// The ids that differ between the iOS and the Android app.
struct PlatformIds {
    std::string ratedAppId;
    std::string adMobAppId;
    std::string adMobBannerUnitId;
    std::string imobilePublisherId;
    std::string imobileMediaId;
    std::string imobileSpotId;
    std::string nendApiKey;
    std::string nendSpotId;
    NativeAdIds facebookNativeAds;
    NativeAdIds adMobNativeAds;
};

// One of the maker's other apps.
struct PromotedApp {
    enum class AndroidPackage { None, Plain, Prefixed };

    std::string name;
    std::string titleJa;
    std::string titleEn;
    std::string bannerFile;
    std::string siteFolder;  // empty for the site's front page
    AndroidPackage androidPackage = AndroidPackage::None;
};

// What docs/deployment.md describes. The site and the hosts come with their scheme and without a closing slash.
struct Deployment {
    std::string site;
    std::string shortLink;
    std::string twitterHost;
    std::string facebookHost;
    std::string lineHost;
    std::string twitterHandle;  // without the at-sign
    std::string appStoreHost;
    std::string androidStoreHost;
    std::string androidPackagePrefix;
    std::map<std::string, std::string, std::less<>> appStoreIds;
    std::string amoadSid;
    std::string adLantisId;
    PlatformIds ios;
    PlatformIds android;
    std::vector<PromotedApp> promotedApps;

    std::string helpUrl() const { return site + "/mahjong/"; }
    std::string privacyUrl() const { return site + "/privacy.html"; }
    std::string twitterFollowUrl() const { return twitterHost + "/" + twitterHandle; }
};

// One line that names the file and the field at fault. It never quotes a value, which may be a key.
class DeploymentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every address and id that belongs to whoever ships the game. The application owns it.
class DeploymentSettings : public Deployment, public Service<DeploymentSettings> {
public:
    static constexpr std::string_view FILE_NAME = "deployment.json";

    // Reads the settings file in that folder, or throws DeploymentError.
    explicit DeploymentSettings(const std::filesystem::path& assetDir);
};

}  // namespace tilvane
