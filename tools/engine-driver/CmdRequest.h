#pragma once

#include <memory>
#include <utility>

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
    explicit CmdRequest(std::shared_ptr<const Folder> dataFolder) : mStores(std::move(dataFolder)) {}

    Json answer(const Json& request);

private:
    Stopwatch mStopwatch;
    Clock mClock;
    KeyValueStore mStores;
    EngineServices mServices;
    MahjongGameEngine mEngine;
};

}  // namespace tilvane::driver
