#pragma once

#include "engine/sim/Rand.h"
#include "engine/store/Rule.h"
#include "engine/store/Score.h"
#include "engine/store/Setting.h"

namespace tilvane {

// The shared services that every engine uses. The application, the driver and each test hold one for as long as their
// engines live, made after the KeyValueStore; default seeds also need a Clock.
struct EngineServices {
    Rand rand;
    Setting setting;
    Score score;
    Rule rule;
};

}  // namespace tilvane
