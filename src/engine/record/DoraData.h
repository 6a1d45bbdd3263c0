#pragma once

#include <vector>

#include "engine/Tile.h"

namespace tilvane {

// The dora of a hand for the views: the tiles that count, not their indicators. One of each, and one more per kan.
struct DoraData {
    bool operator==(const DoraData&) const = default;

    std::vector<TileCode> omoteDoraList;
    std::vector<TileCode> uraDoraList;  // Shown only at the hand's end.
};

}  // namespace tilvane
