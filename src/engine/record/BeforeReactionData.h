#pragma once

#include <vector>

#include "engine/Tile.h"
#include "engine/record/ActionData.h"

namespace tilvane {

// The answers that are open to a discard or an added kan, for the views.
struct BeforeReactionData {
    bool operator==(const BeforeReactionData&) const = default;

    void addReaction(ActionData reaction);

    std::vector<ActionData> getChiList() const;
    std::vector<ActionData> getPonList() const;
    std::vector<ActionData> getKanList() const;
    // Real wins come first, then hands without a yaku, then, if asked for, those in furiten.
    std::vector<ActionData> getRonList(bool withFuriten) const;

    TileCode chankanHai = NO_TILE;         // The added tile that may be robbed.
    std::vector<ActionData> reactionList;  // In the engine's order.
};

}  // namespace tilvane
