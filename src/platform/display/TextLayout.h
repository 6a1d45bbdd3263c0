#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Fonts.h"
#include "platform/display/TextStyle.h"

namespace tilvane {

// A text broken into lines and placed, in its field's units: the same at every size of the screen.
// Its TextField owns it, and makes a new one after every change.
struct TextLayout {
    // A line, or one character of a monospaced line.
    struct Run {
        std::string text;
        double x = 0;
        double baseline = 0;
        double width = 0;
    };

    // With a box the text also breaks at the box's width, and the style's size is the most it gets.
    static TextLayout make(std::string_view text, const TextStyle& style, std::optional<double> wrapWidth,
                           const std::optional<Rect>& box);

    Fonts::Face face() const { return style.font == Font::Bold ? Fonts::Face::Bold : Fonts::Face::Regular; }

    TextStyle style;
    Rect bounds;
    std::vector<Run> runs;
};

}  // namespace tilvane
