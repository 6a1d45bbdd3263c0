#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "platform/tween/Timeline.h"
#include "shell/scene/SceneBase.h"

namespace tilvane {

// The one stack of scenes. It runs their transitions, tells the top scene when it is shown or hidden, and hands on keys
// and resizes. The application owns it.
class SceneManager : public Service<SceneManager> {
public:
    SceneManager();
    ~SceneManager();

    // The container that holds the scenes; null until it is set.
    Container* rootSprite() const { return mRootSprite.get(); }
    void setRootSprite(std::shared_ptr<Container> root);

    // The top of the stack, which changes only at the end of a transition; null while it is empty.
    SceneBase* currentScene() const { return mScenes.empty() ? nullptr : mScenes.back().get(); }
    bool isTransitioning() const { return mTransition != nullptr; }

    // There is a root, and no transition runs.
    bool canChangeScene() const { return mRootSprite && !isTransitioning(); }

    // Each does nothing unless `canChangeScene`. The stack changes at the timeline's end, or without one on the next
    // frame.
    void replaceScene(std::shared_ptr<SceneBase> scene, std::unique_ptr<Timeline> timeline = nullptr);
    void pushScene(std::shared_ptr<SceneBase> scene, std::unique_ptr<Timeline> timeline = nullptr);
    void popScene(std::unique_ptr<Timeline> timeline = nullptr);

    // Something native, such as the store sheet, has left the screen or has come to cover it.
    void onShow();
    void onHide();

    // Calls `onHide` at the bridge's next `openEvent` and `onShow` at the `closeEvent` after it, whichever scene is
    // on top by then. A second call replaces a pair that still waits, so the scene hears each event once.
    void hideBetween(std::string_view openEvent, std::string_view closeEvent);

private:
    void beginTransition(std::shared_ptr<SceneBase> entering, std::unique_ptr<Timeline> timeline,
                         std::function<void()> changeStack);
    void finishEntering();
    std::shared_ptr<SceneBase> takeTop();
    static void release(SceneBase& scene);
    SceneBase* settledScene() const;
    bool isInView() const;
    void showIfInView();
    void hideTop();
    void onResize();
    void onKeyDown(KeyEvent& event);

    std::shared_ptr<Container> mRootSprite;
    std::vector<std::shared_ptr<SceneBase>> mScenes;
    std::shared_ptr<SceneBase> mEntering;
    std::unique_ptr<Timeline> mTransition;
    bool mCurrentSceneVisible = true;
    bool mResizedInTransition = false;
    Connections mLifecycleEvents;
    Connections mStageEvents;
    std::map<std::string, Connection> mBridgeEvents;
};

}  // namespace tilvane
