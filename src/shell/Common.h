#pragma once

#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "shell/Config.h"

// Small helpers that every view uses: pictures, text fields, pivots and screenshots. Sharing and the Game Center calls
// are in shell/social/.
namespace tilvane::Common {

constexpr TextEffect OUTLINE = {.color = 0x000000, .alpha = 1, .blur = 2, .strength = 128};

// The device's language code: "ja", "en".
const std::string& lang();

// A picture of the main atlases; empty for an unknown name.
Texture getTexture(std::string_view name);

// An empty field that sizes itself to its text. It is bold in either face.
std::shared_ptr<TextField> createTextField(double size = 25, Color color = 0xFFFFFF, Font font = Config::FONT_BOLD,
                                           std::optional<TextEffect> outline = OUTLINE);

// The anchors are fractions of the object's unrotated, unscaled size.
void setPivot(DisplayObject& object, double anchorX = 0.5, double anchorY = 0.5);

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The stage's width, from its top down to the bottom of the object, at the content scale.
Bitmap createScreenShot(DisplayObject& object);

}  // namespace tilvane::Common
