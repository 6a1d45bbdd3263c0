#pragma once

#include <string>

#include "engine/Tile.h"

namespace tilvane {

// One player's row of a hand's or a match's result. The views find the seat by the name.
struct ScoreData {
    bool operator==(const ScoreData&) const = default;

    std::string name;
    Wind kaze = Wind::East;  // Reply lines do not carry it: a restore or the views fill it in.
    int kyokuScore = 0;      // The change in the hand.
    int score = 0;           // The total, filled in by the views.
    int score1000 = 0;       // The final points, after uma and oka.
};

}  // namespace tilvane
