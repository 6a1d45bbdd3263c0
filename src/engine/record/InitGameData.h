#pragma once

#include <string>
#include <vector>

namespace tilvane {

struct PlayerGameData {
    bool operator==(const PlayerGameData&) const = default;

    int id = 0;
    std::string name;
    double rate = 0;
    int score = 0;  // The starting points when parsed, the current total when restored.
};

// What the views learn at a match start: who sits where, with how many points.
struct InitGameData {
    bool operator==(const InitGameData&) const = default;

    std::vector<PlayerGameData> playerGameDataList;  // In seat order.
};

}  // namespace tilvane
