#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/button/SpriteButtonCustom.h"
#include "shell/scene/SceneMCParam.h"

namespace tilvane {

// The base of every screen: it builds the scene's items from its table and performs their actions. It is a button
// itself, so it raises `mouseDown` for any touch inside it that nothing stopped. The SceneManager owns the scenes.
class SceneBase : public SpriteButtonCustom {
public:
    // Builds a scene in two phases: its constructor, then its items, `recalcLayout` and `init`.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto scene = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<SceneBase&>(*scene).build();
        return scene;
    }

    // Holds the items in table order; a scene may put layers of its own between them.
    Container& sceneMC() const { return *mSceneMC; }

    // The item built from the row of that name; null when there is no such row or its picture is missing.
    std::shared_ptr<TouchButton> item(std::string_view name) const;

    // These do nothing while a transition runs.
    void replaceScene(SceneId next, const std::string& param = {});
    void pushScene(SceneId next, const std::string& param = {});
    void popScene();

    // In the native web view on iOS, which hides the scene while it is open; in the browser elsewhere.
    static void openWebView(const std::string& url, const std::string& title);

    // Whether the scene was pushed, and so is popped by the back key.
    bool canPopScene() const { return mCanPopScene; }

    // The scene is on top and in view again; it is covered, or the app is inactive.
    virtual void onShow() {}
    virtual void onHide() {}

    // Another scene has begun to replace this one.
    virtual void onSceneChanging() {}

    // Stretches "bgMC" to the app area's height, and the y of everything else in `sceneMC` with it but the popups.
    virtual void recalcLayout();

protected:
    virtual std::vector<SceneMCParam> newSceneMCParams() const { return {}; }

    // The rest of the construction, once the items stand and the scene is owned by a shared pointer.
    virtual void init() {}

    // The scene has been replaced and is out of the tree. A popped scene is only destroyed.
    virtual void dispose() {}

    // Asked after the click sound; true keeps the row's built-in action from running.
    virtual bool onChildClickCustom(const SceneMCParam& /*row*/) { return false; }

    // Only the current scene hears keys, and none while a transition runs.
    virtual void onKeyDown(KeyEvent& event);

    bool isCurrentScene() const;

private:
    friend class SceneManager;

    void build();
    void addItem(const SceneMCParam& row);
    void onChildClick(const SceneMCParam& row);

    std::shared_ptr<Container> mSceneMC;
    std::map<std::string, std::shared_ptr<TouchButton>, std::less<>> mSceneDic;
    bool mCanPopScene = false;
    Connections mItemClicks;
};

}  // namespace tilvane
