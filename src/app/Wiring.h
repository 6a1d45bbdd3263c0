#pragma once

#include "ads/AdMediation.h"
#include "shell/scene/SceneRegistry.h"

// Where the lower layers are given what they need from the ones above.
// The application calls both as it makes its services.
namespace tilvane {

void registerScenes(SceneRegistry& registry);

AdMediation::Surroundings adSurroundings();

}  // namespace tilvane
