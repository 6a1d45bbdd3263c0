#pragma once

#include "engine/Move.h"
#include "engine/Tile.h"

namespace tilvane {

// The move that a seat has decided or been given. Each Player holds its latest.
struct Action {
    bool operator==(const Action&) const = default;

    ActionType mType = ActionType::None;
    TileCode mSutehai = NO_TILE;  // The tile to discard from the hand; none means the drawn tile.
    TileCode mHosoku = NO_TILE;   // The tile of a closed or added kan; the lowest tile of a chi.
};

}  // namespace tilvane
