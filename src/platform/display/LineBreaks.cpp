/*
 * Breaks each paragraph greedily, giving every line the longest run that fits by the caller's
 * measure. The lines are views into the given text, which must outlive them.
 */
#include "platform/display/LineBreaks.h"

#include <algorithm>

namespace tilvane {
namespace {

using Text = std::u32string_view;

// The blank is listed too, so blanks stay with the line before the break, where they are trimmed.
constexpr Text NEVER_FIRST =
    U"、。，．・：；？！ー～…‥ゝゞヽヾ々）］｝〕〉》」』】”’％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}% ";
constexpr Text NEVER_LAST = U"（［｛〔〈《「『【“‘([{";

// A run that measures exactly the full width must not break over a rounding error.
constexpr double SLACK = 1e-6;

bool mayBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come first and outrank the permission below. In "a b" the only break is
    // after the blank.
    if (NEVER_FIRST.find(after) != Text::npos || NEVER_LAST.find(before) != Text::npos) return false;
    return before == U' ' || isFullWidth(before) || isFullWidth(after);
}

Text withoutTrailingBlanks(Text text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

class LineBreaker {
public:
    LineBreaker(double maxWidth, const MeasureRun& measure) : mMaxWidth(maxWidth + SLACK), mMeasure(measure) {}

    LineBreaks breakLines(Text text) {
        // With `<=` a newline at the end yields a last empty line, and an empty text yields one
        // line.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            addParagraph(text.substr(start, end - start));
            start = end + 1;
        }
        return std::move(mBreaks);
    }

private:
    void addLine(Text text, double width) {
        mBreaks.lines.push_back({text, width});
        mBreaks.width = std::max(mBreaks.width, width);
    }

    void addParagraph(Text text) {
        if (const double width = mMeasure(text); width <= mMaxWidth || text.empty()) {
            addLine(text, width);
            return;
        }
        while (!text.empty()) {
            std::size_t length = longestFit(text, mayBreakBetween);
            if (length == 0) {
                mBreaks.splitsAWord = true;
                // No permitted place fits, so any will do. Taking at least one character keeps the
                // loop moving when even that is too wide.
                length = std::max<std::size_t>(1, longestFit(text, [](char32_t, char32_t) { return true; }));
            }
            const Text line = withoutTrailingBlanks(text.substr(0, length));
            addLine(line, mMeasure(line));
            // Takes off the full length, blanks included, so the next line does not begin with
            // those trimmed here.
            text.remove_prefix(length);
        }
    }

    std::size_t longestFit(Text text, bool (*mayBreak)(char32_t, char32_t)) const {
        std::size_t longest = 0;
        for (std::size_t length = 1; length <= text.size(); ++length) {
            if (length < text.size() && !mayBreak(text[length - 1], text[length])) continue;
            // Blanks at the end do not count against the width. The search stops at the first
            // candidate that is too wide, taking longer ones to be no narrower.
            if (mMeasure(withoutTrailingBlanks(text.substr(0, length))) > mMaxWidth) break;
            longest = length;
        }
        return longest;
    }

    double mMaxWidth;
    // Only a reference, so the breaker must not outlive the function it was given.
    const MeasureRun& mMeasure;
    LineBreaks mBreaks;
};

}  // namespace

LineBreaks breakLines(std::u32string_view text, double maxWidth, const MeasureRun& measure) {
    return LineBreaker(maxWidth, measure).breakLines(text);
}

bool isFullWidth(char32_t code) {
    return (code >= 0x2E80 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6) || code >= 0x20000;
}

}  // namespace tilvane
