/*
 * Picks this app's ad ids and addresses from the deployment settings by platform. The constructor
 * hands the banner ids, the AdMob app id and the text's address to AdConfig once, while nativeAdId
 * and ratedAppId choose afresh at each call. The Capabilities and the DeploymentSettings must
 * therefore exist first.
 */
#include "ads/MahjongAdConfig.h"

#include "ads/NativeAdManager.h"
#include "base/DeploymentSettings.h"
#include "base/Format.h"
#include "platform/device/Capabilities.h"

namespace tilvane {
namespace {

const PlatformIds& bannerIds() {
    const Deployment& settings = DeploymentSettings::i();
    return Capabilities::i().isMadeForIOS() ? settings.ios : settings.android;
}

// Unlike the banners, these go by the iOS ids on a desktop.
const PlatformIds& appIds() {
    const Deployment& settings = DeploymentSettings::i();
    return Capabilities::i().isMadeForAndroid() ? settings.android : settings.ios;
}

AdConfig::AdMap createAdMap() {
    const Deployment& settings = DeploymentSettings::i();
    const PlatformIds& ids = bannerIds();
    AdConfig::AdMap map;
    // Keys must be in lower case, because getIds lowers the name it is asked for: "AdMob" finds
    // "admob".
    map["imoba_top"] = {ids.imobilePublisherId, ids.imobileMediaId, ids.imobileSpotId};
    map["nend"] = {ids.nendApiKey, ids.nendSpotId};
    map["amoad"] = {settings.amoadSid};
    map["adlantis"] = {settings.adLantisId};
    map["admob"] = {ids.adMobBannerUnitId};
    // An empty id list still counts as an entry: getIds gives an empty list for it on iOS and none
    // elsewhere.
    if (Capabilities::i().isMadeForIOS()) map["iad"] = {};
    return map;
}

std::string adUrl() {
    const std::string& site = DeploymentSettings::i().site;
    if (Capabilities::i().isMadeForIOS()) return site + "/mahjong/ads/?ver=3.5";
    return format("{0}/mahjong/ads_and/?ver=3.5&lang={1}", site, Capabilities::i().language);
}

}  // namespace

MahjongAdConfig::MahjongAdConfig() : AdConfig(createAdMap(), bannerIds().adMobAppId, adUrl()) {}

const std::string& MahjongAdConfig::nativeAdId(AdPlacement placement) {
    // The reference points into the deployment settings, so it is good only as long as they are.
    const NativeAdIds& ids = NativeAdManager::i().useFB() ? appIds().facebookNativeAds : appIds().adMobNativeAds;
    if (placement == AdPlacement::KyokuEnd) return ids.kyokuEnd;
    return placement == AdPlacement::GameEnd ? ids.gameEnd : ids.popupModal;
}

const std::string& MahjongAdConfig::ratedAppId() {
    return appIds().ratedAppId;
}

}  // namespace tilvane
