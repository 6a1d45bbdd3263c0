/*
 * Turns a text into placed runs: `printable` cleans it, `linesOf` breaks it at a font size of 1,
 * and `addRuns` places the lines in the bounds. `make` settles the final size and bounds first,
 * since `addRuns` reads both from the layout.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/LineBreaks.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"

namespace tilvane {
namespace {

using Text = std::u32string_view;

constexpr double CELL_WIDTH = 0.5;
constexpr double SHRINK_STEP = 0.97;
constexpr double SLACK = 1e-6;

double cellWidth(char32_t code) {
    return isFullWidth(code) ? 2 * CELL_WIDTH : CELL_WIDTH;
}

// Widths are at a font size of 1.
LineBreaks linesOf(const TextLayout& layout, Text text, double maxWidth) {
    return breakLines(text, maxWidth, [&layout](Text run) {
        if (layout.style.font != Font::Monospace) return Fonts::i().measure(layout.face(), encodeUtf8(run));
        double width = 0;
        // Monospaced text is measured by its cells, not its glyphs, to agree with `addCells`. Two
        // full-width characters and one narrow one make 2.5.
        for (const char32_t code : run) width += cellWidth(code);
        return width;
    });
}

double heightOf(const LineBreaks& block) {
    return static_cast<double>(block.lines.size()) * TextField::LINE_HEIGHT;
}

// Control characters have no glyphs.
std::u32string printable(std::string_view text) {
    std::u32string codes = decodeUtf8(text);
    // Tabs must become spaces before the control characters go, or the words on either side would
    // run together. Newlines stay for the line breaking.
    std::ranges::replace(codes, U'\t', U' ');
    std::erase_if(codes, [](char32_t code) { return (code < U' ' && code != U'\n') || code == 0x7F; });
    return codes;
}

void addCells(TextLayout& layout, Text text, double x, double baseline) {
    const double size = layout.style.size;
    for (const char32_t code : text) {
        std::string glyph = encodeUtf8({&code, 1});
        const double cell = cellWidth(code) * size;
        // A glyph wider than its cell is squeezed into it, and a narrower one is centred. At size
        // 20, a glyph 6 wide in a cell of 10 starts 2 units in.
        const double width = std::min(cell, Fonts::i().measure(layout.face(), glyph) * size);
        if (code != U' ') layout.runs.push_back({std::move(glyph), x + (cell - width) / 2, baseline, width});
        x += cell;
    }
}

void addRuns(TextLayout& layout, const LineBreaks& block) {
    const TextStyle& style = layout.style;
    const Rect inner = layout.bounds.inflated(-TextField::GUTTER, -TextField::GUTTER);
    // The spare height may be negative. A line at size 20 is 26 high, so in a box of 26 it exceeds
    // the inner 22 by 4, and a share of 0.5 starts it 2 above the inner edge, at the box's top.
    double baseline = inner.y + (inner.height - heightOf(block) * style.size) * shareBefore(style.vAlign) +
                      TextField::BASELINE * style.size;
    for (const LineBreaks::Line& line : block.lines) {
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
    // This also keeps a zero size from becoming a divisor below.
    if (codes.empty() || style.size <= 0) return layout;

    constexpr double GUTTERS = 2 * TextField::GUTTER;
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    const double maxWidth = std::min(wrapWidth.value_or(UNLIMITED), box ? box->width : UNLIMITED) - GUTTERS;
    // A reference into the layout's own copy of the style, so shrinking reaches `addRuns` and the
    // rasteriser but not the field's style.
    double& size = layout.style.size;
    LineBreaks block = linesOf(layout, codes, maxWidth / size);
    if (box) {
        // The lines may reach into the gutter above and below: their own leading is margin enough.
        while (size > 1 && (block.splitsAWord || heightOf(block) * size > box->height + SLACK)) {
            size *= SHRINK_STEP;
            // A smaller size leaves room for more on each line, so the breaks are found afresh.
            block = linesOf(layout, codes, maxWidth / size);
        }
    } else {
        layout.bounds = {0, 0, block.width * size + GUTTERS, heightOf(block) * size + GUTTERS};
    }
    addRuns(layout, block);
    return layout;
}

}  // namespace tilvane
