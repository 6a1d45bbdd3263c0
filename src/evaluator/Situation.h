#pragma once

#include <span>

#include "evaluator/Mah.h"

namespace tilvane::evaluator {

// What a judgement needs to know of the table, besides the hand.
// The Mahjong facade puts one together for each judgement.
struct Situation {
    int bakaze = Mah::KAZE_TON;
    bool is_haitei = false;               // won on the wall's last tile, drawn or discarded
    bool is_rinshan = false;              // won on the replacement draw after a kan
    bool is_chankan = false;              // won on a tile added to a kan
    std::span<const int> doraIndicators;  // dora and ura alike; a negative slot is empty
};

}  // namespace tilvane::evaluator
