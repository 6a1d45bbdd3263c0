#pragma once

#include <optional>

#include "platform/display/Geometry.h"

// How a text looks. Lengths are in the text field's own units.
namespace tilvane {

// Regular is the face "MiguMix1PR" and Bold is "MiguMix1PB". Monospace sets the regular face on a grid of half-width
// cells.
enum class Font { Regular, Bold, Monospace };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A halo behind the glyphs: an outline when it has no distance, a drop shadow when it has one. The glyphs are blurred
// and the result multiplied by the strength, so a great strength gives a solid edge half the blur wide.
struct TextEffect {
    Color color = 0x000000;
    double alpha = 1;
    double blur = 2;
    double strength = 1;
    double distance = 0;
    double angleDegrees = 45;

    bool operator==(const TextEffect&) const = default;
};

struct TextStyle {
    Font font = Font::Regular;
    double size = 12;
    Color color = 0x000000;
    std::optional<TextEffect> effect;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tilvane
