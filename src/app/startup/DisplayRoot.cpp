/*
 * Shows a progress bar while two asset stores load, then puts the menu scene in place. Each store
 * has its own completion flag, and the report that finds both set runs the completion step. The
 * same set of connections holds the store listeners and, after them, the delayed removal of the
 * loading screen.
 */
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

void DisplayRoot::start(std::function<void()> completeCallback) {
    mCompleteCallback = std::move(completeCallback);
    showLoadingScreen();
    loadMainAssets();
    SoundManager::i().play(sounds::SILENT);
    downloadControlAssets();
}

void DisplayRoot::showLoadingScreen() {
    const Rect& app = MultipleScreenSizeHelper::i().appRect();
    mLoadingScreen = emplaceChild<Container>();
    mLoadingScreen->emplaceChild<Quad>(app.width, app.height, 0x000000);

    mLoadingProgress = mLoadingScreen->emplaceChild<ProgressBar>(175, 20);
    Common::setPivot(*mLoadingProgress);
    mLoadingProgress->setPosition({app.width * 0.5, app.height * 0.7});
}

void DisplayRoot::loadMainAssets() {
    AssetStore& store = Assets::i().mainAssets;
    for (const char* atlas : ATLASES) store.enqueueAtlas(Capabilities::i().assetDir / "atlas" / atlas);
    // Only this store moves the bar; the controls' progress is not shown.
    mListeners += store.progressed.connect([this](double ratio) { mLoadingProgress->setRatio(ratio); });
    load(store, mIsCompleteAssets);
}

void DisplayRoot::downloadControlAssets() {
    AssetStore& store = Assets::i().controlAssets;
    store.enqueueFolder(Capabilities::i().assetDir / "images" / "controls", CONTROL_PIXELS_PER_UNIT);
    load(store, mIsCompleteAssetsControls);
}

// The listener keeps `isComplete` by reference, so it must be a member. With one store at 1 and
// the other at 0.6, one flag is still false and the start goes on waiting.
void DisplayRoot::load(AssetStore& store, bool& isComplete) {
    mListeners += store.progressed.connect([this, &isComplete](double ratio) {
        isComplete = ratio >= 1;
        if (mIsCompleteAssets && mIsCompleteAssetsControls) onComplete();
    });
    mListeners += store.failed.connect([this](const std::string& problem) {
        if (!mFailure) mFailure = problem;
    });
    // Comes after both connections, so that no report made during the call is missed.
    store.load();
}

void DisplayRoot::onComplete() {
    // Must precede the delayed call below, which it would otherwise cancel. It also keeps later
    // reports from completing the start twice.
    mListeners.clear();
    SceneManager& scenes = SceneManager::instance();
    scenes.setRootSprite(std::static_pointer_cast<Container>(shared_from_this()));
    scenes.replaceScene(SceneBase::create<MenuScene>());

    mListeners += FrameClock::i().after(LOADING_SCREEN_LINGERS, [this] {
        mLoadingProgress.reset();
        std::exchange(mLoadingScreen, nullptr)->removeFromParent();
    });
    mCompleteCallback();
}

}  // namespace tilvane
