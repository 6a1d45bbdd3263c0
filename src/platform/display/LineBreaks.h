#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Where a text breaks into lines no wider than a width: at its newlines, and beside blanks and Japanese characters by
// the rules of each script. A piece with no such place that is too long for a line, such as a folder's path, breaks
// anywhere. The game's text fields and the desktop's notice both set their texts by it.
namespace tilvane {

struct LineBreaks {
    struct Line {
        std::u32string_view text;  // Part of the text that was broken, without the blanks at its end.
        double width = 0;
    };

    std::vector<Line> lines;
    double width = 0;  // The widest line's.
    bool splitsAWord = false;
};

// A run's width, in whatever unit the width to break at is given in.
using MeasureRun = std::function<double(std::u32string_view run)>;

// Each line holds one character at least, however narrow the width.
LineBreaks breakLines(std::u32string_view text, double maxWidth, const MeasureRun& measure);

// Whether the character is one of the wide ones of East Asian scripts, which a line may begin or end beside.
bool isFullWidth(char32_t code);

}  // namespace tilvane
