#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/LocalStore.h"
#include "platform/device/Capabilities.h"

namespace tilvane {

class Folder;

// The whole game: it owns every shared service, from the Clock and the Display up, and starts loading at once.
// Its owner first makes the host's services (the Renderer, and whichever of Audio, Browser and the phone's bridges
// exist), keeps them until it is gone, and drives it through Clock::i(), Display::i() and Lifecycle::i().
class Application {
public:
    // The screen's size is in pixels. Without a data folder the stores last as long as the application. `listener`
    // hears of the stores' files as KeyValueStore says, but for one that cannot be read, which is the application's
    // failure. Throws std::exception when the deployment settings cannot be read, and when a store's file cannot be
    // read for a condition of the process or the system, such as too many open files: every store is read here, and
    // none written.
    Application(const DeviceDescription& device, std::shared_ptr<const Folder> dataFolder, int width, int height,
                LocalStore::Listener listener = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // One line once an asset has failed to load, or a store that only a later use opened could not be read. No scene
    // will come then, or no write of that store, so the owner should report it and quit.
    std::optional<std::string> failure() const;
    // The files of the stores whose last write failed. Once the Lifecycle has closed, what is lost with the app.
    std::vector<std::filesystem::path> unwrittenFiles() const;

private:
    struct Services;

    std::unique_ptr<Services> mServices;
};

}  // namespace tilvane
