#include "app/Application.h"

#include <utility>

#include "ads/MahjongAdConfig.h"
#include "ads/MyAdConfig.h"
#include "ads/NativeAdManager.h"
#include "app/Wiring.h"
#include "app/startup/Main.h"
#include "base/Clock.h"
#include "base/DeploymentSettings.h"
#include "base/GetText.h"
#include "base/KeyValueStore.h"
#include "engine/EngineServices.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "platform/tween/FrameClock.h"
#include "shell/Assets.h"
#include "shell/popup/PopupStack.h"
#include "shell/promo/CrossPromotion.h"
#include "shell/scene/SceneManager.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {

// In the order of their making: each may use those above it, until the end of its own destruction.
struct Application::Services {
    Services(const DeviceDescription& device, std::shared_ptr<const Folder> dataFolder, int width, int height,
             LocalStore::Listener listener)
        : capabilities(device), stores(std::move(dataFolder), std::move(listener)), main(width, height) {
        registerScenes(sceneRegistry);
    }

    Capabilities capabilities;
    GetText catalogue{capabilities.language, capabilities.assetDir / "locale"};
    DeploymentSettings deployment{capabilities.assetDir};
    Clock clock;
    KeyValueStore stores;
    EngineServices engine;

    FrameClock frameClock;
    Lifecycle lifecycle;
    Display display;
    Assets assets;
    DeviceInfo deviceInfo{capabilities};
    MultipleScreenSizeHelper screen;
    SoundManager sound;

    MyAdConfig myAdConfig;
    NativeAdManager nativeAds{deviceInfo.isIOS()};
    AdMediation adMediation{MahjongAdConfig(), adSurroundings()};
    CrossPromotion crossPromotion;

    PopupStack popups;
    SceneRegistry sceneRegistry;
    SceneManager scenes;
    Main main;
};

Application::Application(const DeviceDescription& device, std::shared_ptr<const Folder> dataFolder, int width,
                         int height, LocalStore::Listener listener)
    : mServices(std::make_unique<Services>(device, std::move(dataFolder), width, height, std::move(listener))) {}

Application::~Application() = default;

const std::optional<std::string>& Application::failure() const {
    return mServices->main.failure();
}

std::vector<std::filesystem::path> Application::unwrittenFiles() const {
    return mServices->stores.pendingFiles();
}

}  // namespace tilvane
