#pragma once

#include "platform/display/TextStyle.h"

// The look that the developer console's panes share.
// Sizes are pixels, since the console lies on the native stage.
namespace tilvane::consoleStyle {

constexpr Color YELLOW = 0xFFFF00;
constexpr Color BLACK = 0x000000;
constexpr double BACKGROUND_ALPHA = 0.7;

constexpr TextStyle text(double size, Color color) {
    return {.font = Font::Monospace, .size = size, .color = color, .hAlign = HAlign::Left};
}

}  // namespace tilvane::consoleStyle
