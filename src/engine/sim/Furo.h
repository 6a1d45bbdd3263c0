#pragma once

#include "engine/FuroType.h"
#include "engine/Tile.h"

namespace tilvane {

// One meld of a Player.
struct Furo {
    FuroType mType = FuroType::None;
    TileCode mHai = NO_TILE;  // The lowest tile of a chi.
    int mHosoku = 0;          // A chi: the called tile's place in the run. Other open melds: the discarder's seat.
};

}  // namespace tilvane
