// What the engine's tests share: its services, a console, tiles in their usual notation, and a text form of a match.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Console.h"
#include "base/KeyValueStore.h"
#include "engine/EngineServices.h"
#include "engine/MahjongGameEngine.h"
#include "engine/sim/MatchSim.h"

namespace tilvane::test {

using Lines = std::vector<std::string>;

struct World {
    Clock clock;
    KeyValueStore stores;
    EngineServices services;
};

struct ConsoleLog : Console {
    void println(std::string_view line) override { lines.emplace_back(line); }

    Lines lines;
};

// "123m 55p 東東", in the order written.
std::vector<TileCode> tileList(std::string_view text);
TileCounts tiles(std::string_view text);
TileCode tile(std::string_view text);

JsonCmd send(MahjongGameEngine& engine, std::string_view word, std::vector<JsonCmd::Param> params = {});

// Everything about a match that later play depends on, but for the computer players' notes and an open window.
std::string describe(const MatchSim& sim);

}  // namespace tilvane::test
