#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Console.h"
#include "support/MatchChecks.h"

// What the engine's tests share: a console, and tiles in their usual notation.
namespace tilvane::test {

using Lines = std::vector<std::string>;

struct ConsoleLog : Console {
    void println(std::string_view line) override { lines.emplace_back(line); }

    Lines lines;
};

// "123m 55p 東東", in the order written.
std::vector<TileCode> tileList(std::string_view text);
TileCounts tiles(std::string_view text);
TileCode tile(std::string_view text);

}  // namespace tilvane::test
