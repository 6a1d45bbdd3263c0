#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"

namespace tilvane {
namespace {

using Text = std::u32string_view;

constexpr Text NEVER_FIRST =
    U"、。，．・：；？！ー～…‥ゝゞヽヾ々）］｝〕〉》」』】”’％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}% ";
constexpr Text NEVER_LAST = U"（［｛〔〈《「『【“‘([{";

constexpr double CELL_WIDTH = 0.5;
constexpr double SHRINK_STEP = 0.97;
constexpr double SLACK = 1e-6;

// Widths from here on are at a font size of 1.
struct Line {
    Text text;
    double width = 0;
};

struct Block {
    std::vector<Line> lines;
    double width = 0;
    bool splitsAWord = false;

    double height() const { return static_cast<double>(lines.size()) * TextField::LINE_HEIGHT; }
};

bool isFullWidth(char32_t code) {
    return (code >= 0x2E80 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6) || code >= 0x20000;
}

double cellWidth(char32_t code) {
    return isFullWidth(code) ? 2 * CELL_WIDTH : CELL_WIDTH;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (NEVER_FIRST.find(after) != Text::npos || NEVER_LAST.find(before) != Text::npos) return false;
    return before == U' ' || isFullWidth(before) || isFullWidth(after);
}

Text withoutTrailingBlanks(Text text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

class LineBreaker {
public:
    LineBreaker(const TextLayout& layout, double maxWidth) : mLayout(layout), mMaxWidth(maxWidth + SLACK) {}

    Block breakLines(Text text) {
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            addParagraph(text.substr(start, end - start));
            start = end + 1;
        }
        return std::move(mBlock);
    }

private:
    double measure(Text text) const {
        if (mLayout.style.font != Font::Monospace) return Fonts::i().measure(mLayout.face(), encodeUtf8(text));
        double width = 0;
        for (const char32_t code : text) width += cellWidth(code);
        return width;
    }

    void addLine(Text text, double width) {
        mBlock.lines.push_back({text, width});
        mBlock.width = std::max(mBlock.width, width);
    }

    void addParagraph(Text text) {
        if (const double width = measure(text); width <= mMaxWidth || text.empty()) {
            addLine(text, width);
            return;
        }
        while (!text.empty()) {
            std::size_t length = longestFit(text, mayBreakBetween);
            if (length == 0) {
                mBlock.splitsAWord = true;
                length = std::max<std::size_t>(1, longestFit(text, [](char32_t, char32_t) { return true; }));
            }
            const Text line = withoutTrailingBlanks(text.substr(0, length));
            addLine(line, measure(line));
            text.remove_prefix(length);
        }
    }

    std::size_t longestFit(Text text, bool (*mayBreak)(char32_t, char32_t)) const {
        std::size_t longest = 0;
        for (std::size_t length = 1; length <= text.size(); ++length) {
            if (length < text.size() && !mayBreak(text[length - 1], text[length])) continue;
            if (measure(withoutTrailingBlanks(text.substr(0, length))) > mMaxWidth) break;
            longest = length;
        }
        return longest;
    }

    const TextLayout& mLayout;
    double mMaxWidth;
    Block mBlock;
};

// Control characters have no glyphs.
std::u32string printable(std::string_view text) {
    std::u32string codes = decodeUtf8(text);
    std::ranges::replace(codes, U'\t', U' ');
    std::erase_if(codes, [](char32_t code) { return (code < U' ' && code != U'\n') || code == 0x7F; });
    return codes;
}

void addCells(TextLayout& layout, Text text, double x, double baseline) {
    const double size = layout.style.size;
    for (const char32_t code : text) {
        std::string glyph = encodeUtf8({&code, 1});
        const double cell = cellWidth(code) * size;
        const double width = std::min(cell, Fonts::i().measure(layout.face(), glyph) * size);
        if (code != U' ') layout.runs.push_back({std::move(glyph), x + (cell - width) / 2, baseline, width});
        x += cell;
    }
}

void addRuns(TextLayout& layout, const Block& block) {
    const TextStyle& style = layout.style;
    const Rect inner = layout.bounds.inflated(-TextField::GUTTER, -TextField::GUTTER);
    double baseline = inner.y + (inner.height - block.height() * style.size) * shareBefore(style.vAlign) +
                      TextField::BASELINE * style.size;
    for (const Line& line : block.lines) {
        const double width = line.width * style.size;
        const double x = inner.x + (inner.width - width) * shareBefore(style.hAlign);
        if (style.font == Font::Monospace) {
            addCells(layout, line.text, x, baseline);
        } else if (width > 0) {
            layout.runs.push_back({encodeUtf8(line.text), x, baseline, width});
        }
        baseline += TextField::LINE_HEIGHT * style.size;
    }
}

}  // namespace

TextLayout TextLayout::make(std::string_view text, const TextStyle& style, std::optional<double> wrapWidth,
                            const std::optional<Rect>& box) {
    TextLayout layout{style, box.value_or(Rect{})};
    const std::u32string codes = printable(text);
    if (codes.empty() || style.size <= 0) return layout;

    constexpr double GUTTERS = 2 * TextField::GUTTER;
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    const double maxWidth = std::min(wrapWidth.value_or(UNLIMITED), box ? box->width : UNLIMITED) - GUTTERS;
    double& size = layout.style.size;
    Block block = LineBreaker(layout, maxWidth / size).breakLines(codes);
    if (box) {
        // The lines may reach into the gutter above and below: their own leading is margin enough.
        while (size > 1 && (block.splitsAWord || block.height() * size > box->height + SLACK)) {
            size *= SHRINK_STEP;
            block = LineBreaker(layout, maxWidth / size).breakLines(codes);
        }
    } else {
        layout.bounds = {0, 0, block.width * size + GUTTERS, block.height() * size + GUTTERS};
    }
    addRuns(layout, block);
    return layout;
}

}  // namespace tilvane
