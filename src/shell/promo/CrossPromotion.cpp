/*
 * Picks entries from the ad list, caches their icons and opens their store pages. Widgets choose
 * an entry first and then pass it back in for its icon and its click handler.
 */
#include "shell/promo/CrossPromotion.h"

#include "ads/AdMediation.h"
#include "ads/MyAdConfig.h"
#include "platform/device/Browser.h"
#include "platform/device/Capabilities.h"
#include "shell/scene/SceneManager.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {

const MyAd* CrossPromotion::choose(Rotation rotation, std::string_view adName) {
    if (!adName.empty()) return MyAdConfig::i().getAd(adName);
    const std::vector<MyAd>& list = MyAdConfig::i().getMyAdList();
    if (list.empty()) return nullptr;
    std::size_t& index = mCurrentAdIdx.at(static_cast<std::size_t>(rotation));
    // The exchange returns the old index and stores the next. With three entries the calls give 0,
    // 1, 2 and then 0 again.
    return &list[std::exchange(index, (index + 1) % list.size())];
}

Texture CrossPromotion::iconOf(const MyAd& ad) {
    Texture& icon = mIcons[ad.name];
    // A failed load leaves an empty texture in the map, so the next request tries the file again.
    if (!icon) icon = Texture::fromFile(Capabilities::i().assetDir / ad.iconUrl);
    return icon;
}

void CrossPromotion::openStore(const MyAd& ad) {
    const Capabilities& device = Capabilities::i();
    if (!device.isMadeForIOS()) {
        openInBrowser(device.isMadeForAndroid() ? ad.andUrl : ad.siteUrl);
        return;
    }
    SceneManager::i().hideBetween(AdBridgeEvent::APP_STORE_OPEN, AdBridgeEvent::APP_STORE_CLOSE);
    AdMediation::i().getAdBridge().openAppStore(ad.appStoreId);
}

void CrossPromotion::linkToStore(TouchButton& button, const MyAd& ad) {
    // The entry is captured by value, so the handler does not depend on the caller's reference
    // staying valid.
    button.onClick([ad] {
        SoundManager::i().play(sounds::CLICK);
        openStore(ad);
    });
}

}  // namespace tilvane
