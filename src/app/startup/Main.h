#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/startup/DisplayRoot.h"

namespace tilvane {

// The entry object: it fits the stage to the screen, starts the display root, follows the app in and out of the
// foreground, and starts the ads once the menu is up. The application makes it last, when every service exists.
class Main {
public:
    // The screen's size is in pixels.
    Main(int width, int height);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();

    // The first asset that failed to load.
    const std::optional<std::string>& failure() const { return mDisplayRoot->failure(); }

private:
    void listenToLifecycle();
    void onStageResize();

    std::shared_ptr<DisplayRoot> mDisplayRoot;
    Connections mListeners;
};

}  // namespace tilvane
