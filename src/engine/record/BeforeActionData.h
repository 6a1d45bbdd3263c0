#pragma once

#include <optional>
#include <vector>

#include "engine/Tile.h"
#include "engine/record/ActionData.h"
#include "engine/record/DoraData.h"

namespace tilvane {

// The start of a turn for the views: the draw, and what the player may declare.
// A turn after a pon or chi has nothing but its `turnId`.
struct BeforeActionData {
    bool operator==(const BeforeActionData&) const = default;

    int turnId = 0;
    TileCode tsumo = NO_TILE;
    std::optional<DoraData> doraData;
    std::optional<ActionData> tsumoAgariActionData;  // Win or NoYaku.
    std::vector<ActionData> richiActionDataList;     // Each declaration is followed by its discard.
    std::vector<ActionData> ankanActionDataList;
    std::vector<ActionData> kakanActionDataList;
    int restTsumoNum = 0;
};

}  // namespace tilvane
