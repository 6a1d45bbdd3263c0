#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/startup/ProgressBar.h"

namespace tilvane {

// The root of the game's display tree: it shows the loading screen while the textures load, and then holds the scenes.
// The entry object puts it on the stage.
class DisplayRoot : public Container {
public:
    using FailureCallback = std::function<void(const std::string& problem)>;

    // The screen must have been fitted. `completeCallback` runs once, as soon as the title menu is placed.
    void start(std::function<void()> completeCallback, const FailureCallback& failureCallback);

private:
    void showLoadingScreen();
    void loadMainAssets(const FailureCallback& failureCallback);
    void downloadControlAssets(const FailureCallback& failureCallback);
    void onComplete();

    std::shared_ptr<Container> mLoadingScreen;
    std::shared_ptr<ProgressBar> mLoadingProgress;
    bool mIsCompleteAssets = false;
    bool mIsCompleteAssetsControls = false;
    std::function<void()> mCompleteCallback;
    Connection mLoadingScreenRemoval;
};

}  // namespace tilvane
