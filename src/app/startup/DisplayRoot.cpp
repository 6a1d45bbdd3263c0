#include "app/startup/DisplayRoot.h"

#include "platform/device/Capabilities.h"
#include "platform/tween/FrameClock.h"
#include "screens/MenuScene.h"
#include "shell/Assets.h"
#include "shell/Common.h"
#include "shell/scene/SceneManager.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

constexpr const char* ATLASES[] = {"background.json", "mahjong.json", "pai.json"};
constexpr double CONTROL_PIXELS_PER_UNIT = 1;
constexpr double LOADING_SCREEN_LINGERS = 0.15;

}  // namespace

void DisplayRoot::start(std::function<void()> completeCallback, const FailureCallback& failureCallback) {
    mCompleteCallback = std::move(completeCallback);
    showLoadingScreen();
    loadMainAssets(failureCallback);
    SoundManager::i().play(sounds::SILENT);
    downloadControlAssets(failureCallback);
}

void DisplayRoot::showLoadingScreen() {
    const Rect& app = MultipleScreenSizeHelper::i().appRect();
    mLoadingScreen = emplaceChild<Container>();
    mLoadingScreen->emplaceChild<Quad>(app.width, app.height, 0x000000);

    mLoadingProgress = mLoadingScreen->emplaceChild<ProgressBar>(175, 20);
    Common::setPivot(*mLoadingProgress);
    mLoadingProgress->setPosition({app.width * 0.5, app.height * 0.7});
}

void DisplayRoot::loadMainAssets(const FailureCallback& failureCallback) {
    AssetStore& store = Assets::i().mainAssets;
    for (const char* atlas : ATLASES) store.enqueueAtlas(Capabilities::i().assetDir / "atlas" / atlas);
    store.load(
        [this](double ratio) {
            mLoadingProgress->setRatio(ratio);
            mIsCompleteAssets = ratio >= 1;
            onComplete();
        },
        failureCallback);
}

void DisplayRoot::downloadControlAssets(const FailureCallback& failureCallback) {
    AssetStore& store = Assets::i().controlAssets;
    store.enqueueFolder(Capabilities::i().assetDir / "images" / "controls", CONTROL_PIXELS_PER_UNIT);
    store.load(
        [this](double ratio) {
            mIsCompleteAssetsControls = ratio >= 1;
            onComplete();
        },
        failureCallback);
}

void DisplayRoot::onComplete() {
    if (!mIsCompleteAssets || !mIsCompleteAssetsControls || !mCompleteCallback) return;

    SceneManager& scenes = SceneManager::instance();
    scenes.setRootSprite(std::static_pointer_cast<Container>(shared_from_this()));
    scenes.replaceScene(SceneBase::create<MenuScene>());

    mLoadingScreenRemoval = FrameClock::i().after(LOADING_SCREEN_LINGERS, [this] {
        mLoadingProgress.reset();
        std::exchange(mLoadingScreen, nullptr)->removeFromParent();
    });
    std::exchange(mCompleteCallback, nullptr)();
}

}  // namespace tilvane
