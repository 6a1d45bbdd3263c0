#pragma once

#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "shell/scene/SceneId.h"
#include "shell/sound/Sounds.h"

namespace tilvane {

// None makes the item untouchable. Custom is left to the scene's `onChildClickCustom`.
enum class SceneAction { None, ReplaceScene, PushScene, Help, Custom };

// One row of a scene's item table: a text, or without one a picture, that may act as a button.
// The scene keeps a copy of each row that has an action.
struct SceneMCParam {
    // A picture's texture is named after it: "myAdIconSlotMC2" shows "MyAdIconSlotMC".
    std::string name;

    std::optional<std::string> text;
    double fontSize = 15;
    Color fontColor = 0xFFFFFF;

    // `y` is measured on the background picture, "bgMC", and stretches with it.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;

    // Fractions of the item's unscaled size.
    double pivotX = 0.5;
    double pivotY = 0.5;

    SceneAction action = SceneAction::None;
    std::optional<SceneId> nextScene;
    std::string sceneParam;
    std::string helpUrl;  // the maker's site when empty

    std::optional<Sound> sound = sounds::CLICK;
    bool isStopPropagation = false;
};

}  // namespace tilvane
