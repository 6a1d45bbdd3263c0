#pragma once

#include <span>

#include "engine/Tile.h"
#include "shell/button/SpriteButtonCustom.h"

namespace tilvane {

// One option of a call or a kan: the meld it would make, on a black plate. The button bar owns it while its option row
// is open.
class HaiButton : public SpriteButtonCustom {
public:
    explicit HaiButton(std::span<const TileCode> hais);
};

}  // namespace tilvane
