#pragma once

#include <string_view>
#include <vector>

#include "evaluator/TehaiData.h"

// Hands written as players write them, for the evaluator's tests.
// "123m 東東" are closed tiles; "chi:3p", "pon:白", "ankan:9s" and "minkan:1m" are melds.
namespace tilvane::evaluator {

std::vector<int> Tiles(std::string_view text);
TehaiData Hand(std::string_view text, std::string_view winningTile);

}  // namespace tilvane::evaluator
