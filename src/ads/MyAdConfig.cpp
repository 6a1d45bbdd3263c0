/*
 * Turns the promoted apps of the deployment settings into ready entries, once, in the constructor,
 * and makes store links by app name. getAd searches only the entries kept for this device, while
 * getAppStoreId and getReviewUrl work from the settings and the name, so they also serve an app
 * that is not in the list.
 */
#include "ads/MyAdConfig.h"

#include <algorithm>

#include "base/DeploymentSettings.h"
#include "base/Format.h"
#include "platform/device/Capabilities.h"

namespace tilvane {
namespace {

std::string appStorePage(std::string_view appStoreId) {
    return format("{0}/WebObjects/MZStore.woa/wa/viewSoftware?id={1}&mt=8", DeploymentSettings::i().appStoreHost,
                  appStoreId);
}

std::string androidPackage(std::string_view appName) {
    return format("com.wenlora.{0}", appName);
}

std::string prefixedAndroidStorePage(std::string_view appName) {
    const Deployment& settings = DeploymentSettings::i();
    return format("{0}/store/apps/details?id={1}{2}", settings.androidStoreHost, settings.androidPackagePrefix,
                  androidPackage(appName));
}

// A Plain package opens the store through a market link, a Prefixed one through the store's web
// page, and None gives an empty link.
std::string androidLink(const PromotedApp& app) {
    using enum PromotedApp::AndroidPackage;
    if (app.androidPackage == Plain) return "market://details?id=" + androidPackage(app.name);
    return app.androidPackage == Prefixed ? prefixedAndroidStorePage(app.name) : "";
}

MyAd makeEntry(const PromotedApp& app) {
    const Deployment& settings = DeploymentSettings::i();
    // Every app that gets an entry needs a row in appStoreIds, on Android too, since at() throws
    // for a missing name. An app without a site folder links to the site's root with one closing
    // slash; folder "x" gives "/x/" after the site.
    return {.name = app.name,
            .text = Capabilities::i().language == "ja" ? app.titleJa : app.titleEn,
            .imageUrl = "./images/myad/banner/" + app.bannerFile,
            .iconUrl = format("./images/myad/icon/app_{0}.png", app.name),
            .appStoreId = settings.appStoreIds.at(app.name),
            .andUrl = androidLink(app),
            .siteUrl = settings.site + "/" + (app.siteFolder.empty() ? "" : app.siteFolder + "/")};
}

}  // namespace

MyAdConfig::MyAdConfig() {
    for (const PromotedApp& app : DeploymentSettings::i().promotedApps) {
        // Off iOS, a desktop included, an app without an Android package is left out.
        const bool isIOSOnly = app.androidPackage == PromotedApp::AndroidPackage::None;
        if (!isIOSOnly || Capabilities::i().isMadeForIOS()) mMyAdList.push_back(makeEntry(app));
    }
}

const MyAd* MyAdConfig::getAd(std::string_view appName) const {
    const auto entry = std::ranges::find(mMyAdList, appName, &MyAd::name);
    // The pointer stays good as long as this object, because the list does not change after the
    // constructor.
    return entry == mMyAdList.end() ? nullptr : &*entry;
}

std::optional<std::string> MyAdConfig::getAppStoreId(std::string_view appName) {
    const auto& ids = DeploymentSettings::i().appStoreIds;
    const auto row = ids.find(appName);
    if (row == ids.end()) return std::nullopt;
    return row->second;
}

std::string MyAdConfig::getReviewUrl(std::string_view appName) {
    // A name without an App Store id still yields a page address, with nothing after "id=".
    if (Capabilities::i().isMadeForIOS()) return appStorePage(getAppStoreId(appName).value_or(""));
    if (Capabilities::i().isMadeForAndroid()) return prefixedAndroidStorePage(appName);
    return format("{0}/{1}", DeploymentSettings::i().site, appName);
}

}  // namespace tilvane
