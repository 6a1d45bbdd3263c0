#pragma once

#include <optional>

#include "platform/display/Geometry.h"

namespace tilvane {

// Regular is the face "MiguMix1PR" and Bold is "MiguMix1PB". Monospace sets the regular face on a grid of half-width
// cells.
enum class Font { Regular, Bold, Monospace };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The share of the spare room that lies before an aligned thing: none for Left and Top, all for Right and Bottom.
template <class Alignment>
constexpr double shareBefore(Alignment alignment) {
    return static_cast<int>(alignment) / 2.0;
}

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

// How a text looks, with lengths in its field's own units.
// A plain value, of which each TextField keeps a copy.
struct TextStyle {
    Font font = Font::Regular;
    bool bold = false;  // thickens the strokes of a face that is not bold already
    double size = 12;
    Color color = 0x000000;
    std::optional<TextEffect> effect;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tilvane
