#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/ProgressBar.h"
#include "platform/display/AssetStore.h"

namespace tilvane {

// The root of the game's display tree: it shows the loading screen while the textures load, and then holds the scenes.
// The entry object puts it on the stage.
class DisplayRoot : public Container {
public:
    // The screen must have been fitted. `completeCallback` runs once, as soon as the title menu is placed.
    void start(std::function<void()> completeCallback);

    // The first asset that failed to load. No scene will come then.
    const std::optional<std::string>& failure() const { return mFailure; }

private:
    void showLoadingScreen();
    void loadMainAssets();
    void downloadControlAssets();
    void load(AssetStore& store, bool& isComplete);
    void onComplete();

    std::shared_ptr<Container> mLoadingScreen;
    std::shared_ptr<ProgressBar> mLoadingProgress;
    bool mIsCompleteAssets = false;
    bool mIsCompleteAssetsControls = false;
    std::function<void()> mCompleteCallback;
    std::optional<std::string> mFailure;
    Connections mListeners;
};

}  // namespace tilvane
