#pragma once

#include "engine/Tile.h"

// The computer players' measure of a closed hand.
namespace tilvane {

// Lower is better, and 0 or less counts as ready. It takes sets, pairs and partial runs greedily, in that order, so it
// is a rough guide and not the true distance from a win: a single wait, for one, never counts as ready.
int getSyanten(TileCounts tehai);

}  // namespace tilvane
