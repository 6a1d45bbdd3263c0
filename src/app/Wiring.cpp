/*
 * Maps each scene id to the class that is built for it, and gathers what the ad layer takes from
 * the shell: one plain value and two callables.
 */
#include "app/Wiring.h"

#include "screens/MenuScene.h"
#include "screens/ScoreScene.h"
#include "screens/SettingScene.h"
#include "screens/WebViewDrawersScene.h"
#include "screens/WebViewScene.h"
#include "shell/promo/MyAdBanner.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "table/GameScene.h"

namespace tilvane {

void registerScenes(SceneRegistry& registry) {
    registry.add<MenuScene>(SceneId::Menu);
    registry.add<GameScene>(SceneId::Game);
    registry.add<SettingScene>(SceneId::Setting);
    registry.add<ScoreScene>(SceneId::Score);
    registry.add<WebViewScene>(SceneId::WebView);
    registry.add<WebViewDrawersScene>(SceneId::WebViewDrawers);
}

AdMediation::Surroundings adSurroundings() {
    // Asked at each call, not here, so the answer follows the ad position that the screen helper
    // holds by then. Whatever is not Top gives Bottom.
    const auto bannerPosition = [] {
        const bool isOnTop = MultipleScreenSizeHelper::i().getAdPosition() == AdLayout::Top;
        return isOnTop ? BannerPosition::Top : BannerPosition::Bottom;
    };
    const auto createMyAd = [] { return std::make_unique<MyAdBanner>(); };
    return {.isDesktop = !DeviceInfo::i().isSmartPhone(), .bannerPosition = bannerPosition, .createMyAd = createMyAd};
}

}  // namespace tilvane
