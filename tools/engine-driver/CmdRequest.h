#pragma once

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "Request.h"
#include "base/Clock.h"
#include "base/KeyValueStore.h"
#include "base/Stopwatch.h"
#include "engine/EngineServices.h"
#include "engine/MahjongGameEngine.h"

namespace tilvane::driver {

// The "cmd" request: a command word and its parameters, answered by the driver's one engine.
class CmdRequest {
public:
    // `listener` hears of the stores' files, as KeyValueStore says.
    CmdRequest(std::shared_ptr<const Folder> dataFolder, LocalStore::Listener listener)
        : mStores(std::move(dataFolder), std::move(listener)) {}

    // The reply adds "unwritten", the files of the stores whose last write failed, when there are any.
    Json answer(const Json& request);
    // As the game does at its close: writes every store whose last write failed, and gives the files that still fail.
    std::vector<std::filesystem::path> writePending();

private:
    Stopwatch mStopwatch;
    Clock mClock;
    KeyValueStore mStores;
    EngineServices mServices;
    MahjongGameEngine mEngine;
};

}  // namespace tilvane::driver
