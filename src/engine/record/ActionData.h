#pragma once

#include <string>
#include <vector>

#include "engine/Move.h"
#include "engine/Tile.h"

namespace tilvane {

// One move token, offered or executed, taken apart for the views.
struct ActionData {
    bool operator==(const ActionData&) const = default;

    int id = 0;
    MoveLetter code{};
    std::vector<TileCode> hais;
    std::string tonpuStr;  // The whole token, which a client sends back unchanged to choose this move.
};

}  // namespace tilvane
