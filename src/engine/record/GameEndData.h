#pragma once

#include <vector>

#include "engine/record/ScoreData.h"

namespace tilvane {

// The final ranking of a match, for the views.
struct GameEndData {
    bool operator==(const GameEndData&) const = default;

    std::vector<ScoreData> scoreDataList;  // Best first.
    int youIdx = 0;                        // A restore gives the human's player id; the views make it the human's row.
};

}  // namespace tilvane
