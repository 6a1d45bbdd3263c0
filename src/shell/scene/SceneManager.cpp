#include "shell/scene/SceneManager.h"

#include "ads/AdMediation.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "shell/popup/PopupStack.h"

namespace tilvane {

SceneManager::SceneManager() {
    mLifecycleEvents += Lifecycle::i().activated.connect([this] { showIfInView(); });
    mLifecycleEvents += Lifecycle::i().deactivated.connect([this] { hideTop(); });
}

// Scenes use the other services while they go, so none may be left in the tree for the Display to destroy later.
SceneManager::~SceneManager() {
    mTransition.reset();
    if (mEntering) release(*std::exchange(mEntering, nullptr));
    while (!mScenes.empty()) takeTop();
}

void SceneManager::setRootSprite(std::shared_ptr<Container> root) {
    mRootSprite = std::move(root);
    mStageEvents.clear();
    if (Stage* stage = mRootSprite ? mRootSprite->stage() : nullptr) {
        mStageEvents += stage->resized.connect([this] { onResize(); });
        mStageEvents += stage->keyDown.connect([this](KeyEvent& event) { onKeyDown(event); });
    }
}

void SceneManager::replaceScene(std::shared_ptr<SceneBase> scene, std::unique_ptr<Timeline> timeline) {
    if (!canChangeScene()) return;
    beginTransition(std::move(scene), std::move(timeline), [this] {
        if (const auto replaced = takeTop()) replaced->dispose();
        finishEntering();
    });
    if (SceneBase* leaving = currentScene()) leaving->onSceneChanging();
}

void SceneManager::pushScene(std::shared_ptr<SceneBase> scene, std::unique_ptr<Timeline> timeline) {
    if (!canChangeScene()) return;
    beginTransition(std::move(scene), std::move(timeline), [this] {
        mEntering->mCanPopScene = true;
        finishEntering();
    });
    if (SceneBase* covered = currentScene()) {
        // It may show through a gap of less than a unit at the bottom, and a touch there would set a table playing.
        covered->setTouchable(false);
        covered->onHide();
    }
}

void SceneManager::popScene(std::unique_ptr<Timeline> timeline) {
    if (!canChangeScene()) return;
    beginTransition(nullptr, std::move(timeline), [this] {
        takeTop();
        if (SceneBase* uncovered = currentScene()) uncovered->setTouchable(true);
        showIfInView();
    });
}

void SceneManager::onShow() {
    mCurrentSceneVisible = true;
    showIfInView();
}

void SceneManager::onHide() {
    mCurrentSceneVisible = false;
    hideTop();
}

void SceneManager::hideBetween(std::string_view openEvent, std::string_view closeEvent) {
    // Were the close awaited from now, the late one of the last sheet could use it up and leave the scene hidden.
    AdBridge& bridge = AdMediation::i().getAdBridge();
    const auto onOpen = [this, &bridge, close = std::string(closeEvent)](const AdBridgeEvent&) {
        mBridgeEvents[close] = bridge.listenOnce(close, [this](const AdBridgeEvent&) { onShow(); });
        onHide();
    };
    mBridgeEvents[std::string(openEvent)] = bridge.listenOnce(openEvent, onOpen);
}

void SceneManager::beginTransition(std::shared_ptr<SceneBase> entering, std::unique_ptr<Timeline> timeline,
                                   std::function<void()> changeStack) {
    mEntering = std::move(entering);
    mResizedInTransition = false;
    if (mEntering) mRootSprite->addChild(mEntering);
    mRootSprite->setTouchable(false);

    mTransition = timeline ? std::move(timeline) : std::make_unique<Timeline>();
    mTransition->call([this, changeStack = std::move(changeStack)] {
        const auto finished = std::move(mTransition);
        mRootSprite->setTouchable(true);
        changeStack();
    });
    mTransition->play();
}

// The scene catches up on what it missed while it was not on the stack.
void SceneManager::finishEntering() {
    mScenes.push_back(std::move(mEntering));
    if (mResizedInTransition) {
        mScenes.back()->recalcLayout();
        PopupStack::i().placeAllIn(*mScenes.back());
    }
    if (!isInView()) hideTop();
}

std::shared_ptr<SceneBase> SceneManager::takeTop() {
    if (mScenes.empty()) return nullptr;
    auto top = std::move(mScenes.back());
    mScenes.pop_back();
    release(*top);
    return top;
}

void SceneManager::release(SceneBase& scene) {
    PopupStack::i().hideAllIn(scene);
    scene.removeFromParent();
}

// During a transition the top scene is on its way out, or has been told already that it is covered. Showing it then
// would set a paused table playing behind the next scene.
SceneBase* SceneManager::settledScene() const {
    return isTransitioning() ? nullptr : currentScene();
}

bool SceneManager::isInView() const {
    return mCurrentSceneVisible && Lifecycle::i().isActive();
}

void SceneManager::showIfInView() {
    if (SceneBase* scene = settledScene(); scene && isInView()) scene->onShow();
}

void SceneManager::hideTop() {
    if (SceneBase* scene = settledScene()) scene->onHide();
}

// The popups come last, because a popup shown in a scene may take its place from the scene's new layout.
void SceneManager::onResize() {
    mResizedInTransition = true;
    for (const auto& scene : mScenes) scene->recalcLayout();
    PopupStack::i().onResize();
}

void SceneManager::onKeyDown(KeyEvent& event) {
    if (SceneBase* scene = settledScene()) {
        scene->onKeyDown(event);
    } else if (isTransitioning() && event.keyCode == key::BACK) {
        event.preventDefault();
    }
}

}  // namespace tilvane
