#include "app/Application.h"

#include <stdexcept>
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
namespace {

// Every store that the game keeps. The table opens some only when it is entered, and the statistics at a hand's end.
constexpr const char* STORE_NAMES[] = {"Setting", "Score", "Yaku", "Rule", "Save", "AdMediation"};

// Reads every store before anything uses one, so that a file that cannot be read, as with too many open files, keeps
// the game from starting instead of ending a match. A store that is first opened later all the same ends the game at
// the next frame, as a failure does, and the match is saved at the close unless it is that store's.
struct StoresReadAtTheStart {
    StoresReadAtTheStart(KeyValueStore& stores, const std::optional<std::string>& failure) {
        for (const char* name : STORE_NAMES) stores.open(name);
        if (failure) throw std::runtime_error(*failure);
    }
};

}  // namespace

// In the order of their making: each may use those above it, until the end of its own destruction.
struct Application::Services {
    Services(const DeviceDescription& device, std::shared_ptr<const Folder> dataFolder, int width, int height,
             LocalStore::Listener listener)
        : capabilities(device),
          stores(std::move(dataFolder), heedUnavailable(std::move(listener))),
          main(width, height) {
        registerScenes(sceneRegistry);
    }

    // The store in question lives in memory, so that it can write nothing in its file's place.
    LocalStore::Listener heedUnavailable(LocalStore::Listener listener) {
        listener.unavailable = [this](const std::filesystem::path& file, const std::string& reason) {
            if (storeFailure) return;
            storeFailure = file.string() + " cannot be read, so the game leaves it as it is and ends: " + reason;
        };
        return listener;
    }

    Capabilities capabilities;
    GetText catalogue{capabilities.language, capabilities.assetDir / "locale"};
    DeploymentSettings deployment{capabilities.assetDir};
    Clock clock;
    std::optional<std::string> storeFailure;
    KeyValueStore stores;
    StoresReadAtTheStart storesReadAtTheStart{stores, storeFailure};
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

std::optional<std::string> Application::failure() const {
    return mServices->storeFailure ? mServices->storeFailure : mServices->main.failure();
}

std::vector<std::filesystem::path> Application::unwrittenFiles() const {
    return mServices->stores.pendingFiles();
}

}  // namespace tilvane
