#pragma once

#include "base/Service.h"
#include "platform/display/AssetStore.h"

namespace tilvane {

// The textures that every view shares. The application owns them, and the display root loads them before any scene is
// made.
struct Assets : Service<Assets> {
    AssetStore mainAssets;     // the atlases: tiles, cloth, buttons and icons
    AssetStore controlAssets;  // the control kit's images
};

}  // namespace tilvane
