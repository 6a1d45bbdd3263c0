#pragma once

#include <vector>

#include "engine/Tile.h"

// Winning shapes and waits of a seat's closed tiles. Shapes only: yaku and furiten are the callers' business.
namespace tilvane::Tenpai {

// One pair and nothing else but triplets and runs.
bool isPairAndSets(const TileCounts& tiles);

// Seven pairs and thirteen orphans count too, for a hand without melds.
bool isAgari(const TileCounts& tehai, TileCode tsumo);

// In code order. A kind that the hand already holds four times is a wait like any other.
std::vector<TileCode> getMachi(const TileCounts& tehai);

bool isTenpai(const TileCounts& tehai);

}  // namespace tilvane::Tenpai
