#pragma once

#include <array>
#include <cstdint>

#include "evaluator/Mah.h"
#include "evaluator/TehaiData.h"

// A hand as counts by tile code, the form in which it is split into sets.
// Codes out of range are not counted.
namespace tilvane::evaluator {

using Histogram = std::array<std::uint8_t, Mah::HAI_KINDS>;

// The closed tiles and the winning tile.
Histogram MakeHistogram(const TehaiData& tehai);

void AddMeldTiles(Histogram& hist, const NakihaiData& meld);

// Every tile of the hand: the closed tiles, the winning tile and the melds.
Histogram MakeFullHistogram(const TehaiData& tehai);

}  // namespace tilvane::evaluator
