/*
 * Keeps the console's output both as plain text and as one TextField per line, and scrolls by
 * moving mLines behind a clip rectangle. mText, mLines and mTextHeight describe the same content,
 * so append and clear change them together.
 */
#include "shell/console/OutputPane.h"

#include <algorithm>
#include <sstream>

#include "platform/display/TextField.h"
#include "shell/console/ConsoleStyle.h"

namespace tilvane {
namespace {

constexpr double FONT_SIZE = 15;
constexpr double LINE_HEIGHT = FONT_SIZE * TextField::LINE_HEIGHT;
constexpr double BOTTOM_MARGIN = 5;
constexpr double MAX_TEXT_HEIGHT = 10000;
constexpr double SCROLL_STEP = 10;

}  // namespace

void OutputPane::setSize(double width, double height) {
    mHeight = height;
    setClipRect(Rect{0, 0, width, height});
    scrollTo(bottomPosition());
}

void OutputPane::append(std::string_view text, Color color) {
    // Checked before the text is added, so one long text may pass the limit; the next append then
    // starts afresh.
    if (mTextHeight >= MAX_TEXT_HEIGHT) clear();

    std::string added = std::string(text) + '\n';
    std::ranges::replace(added, '\r', '\n');
    mText += added;

    // The newline added above ends the last line without opening another, and makes an empty text
    // one blank line.
    std::istringstream lines(added);
    for (std::string line; std::getline(lines, line);) addLine(line, color);
    scrollTo(bottomPosition());
}

void OutputPane::clear() {
    mLines->removeChildren();
    mText.clear();
    mTextHeight = 0;
}

void OutputPane::scroll(double steps) {
    // Text that fits does not scroll. With a height of 580 and text of 1000, y stays between -425
    // and 0.
    if (bottomPosition() < 0) scrollTo(std::clamp(mLines->y() + steps * SCROLL_STEP, bottomPosition(), 0.0));
}

void OutputPane::addLine(std::string line, Color color) {
    // The face has no glyph for a tab.
    std::ranges::replace(line, '\t', ' ');
    mLines->emplaceChild<TextField>(std::move(line), consoleStyle::text(FONT_SIZE, color))->setY(mTextHeight);
    mTextHeight += LINE_HEIGHT;
}

double OutputPane::bottomPosition() const {
    return mHeight - BOTTOM_MARGIN - mTextHeight;
}

// Hundreds of lines may lie outside the pane; hidden, they are never rasterised.
void OutputPane::scrollTo(double y) {
    mLines->setY(y);
    for (const auto& line : mLines->children()) {
        const double top = y + line->y();
        line->setVisible(top + LINE_HEIGHT + TextField::GUTTER > 0 && top < mHeight);
    }
}

}  // namespace tilvane
