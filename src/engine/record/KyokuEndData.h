#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/AgariType.h"
#include "engine/Tile.h"
#include "engine/record/ScoreData.h"

namespace tilvane {

// The result of a hand, for the views.
struct KyokuEndData {
    bool operator==(const KyokuEndData&) const = default;

    std::string hanStr;
    std::vector<std::string> yakuList;
    std::vector<ScoreData> scoreDataList;  // Best first. Parsed: only the changes that are not 0. Restored: all four.
    std::optional<AgariType> agariType;    // None for a parsed false win.
    int agariId = 0;                       // The winner's player id; only a restore fills it.
    TileCode chankanHai = NO_TILE;         // The robbed tile of a ron on an added kan.
};

}  // namespace tilvane
