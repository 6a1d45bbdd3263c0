/*
 * Draws the input line, its completion hint and the cursor marker. show and setBarWidth both
 * finish with layOut, since the positions depend on the text, the hint and the width of the bar.
 */
#include "shell/console/InputBar.h"

#include <algorithm>

#include "shell/console/ConsoleStyle.h"

namespace tilvane {
namespace {

using consoleStyle::BLACK;
using consoleStyle::YELLOW;

constexpr double FONT_SIZE = 11;
constexpr double MARKER_WIDTH = 7;

}  // namespace

// Members are initialised in the order of their declaration, so mLine must stay declared before
// the parts that are created inside it.
InputBar::InputBar()
    : mBackground(emplaceChild<Quad>(0, HEIGHT, BLACK)),
      mLine(emplaceChild<Container>()),
      mInputField(mLine->emplaceChild<TextField>("", consoleStyle::text(FONT_SIZE, YELLOW))),
      mHintBackground(mLine->emplaceChild<Quad>(0, 0, YELLOW)),
      mAutoCompletionField(mLine->emplaceChild<TextField>("", consoleStyle::text(FONT_SIZE, BLACK))),
      mCharMarker(mLine->emplaceChild<Quad>(MARKER_WIDTH, 1, YELLOW)) {
    mBackground->setAlpha(consoleStyle::BACKGROUND_ALPHA);
    mCharMarker->setY(HEIGHT - 4);
}

void InputBar::setBarWidth(double width) {
    mBackground->setSize(width, HEIGHT);
    setClipRect(Rect{0, 0, width, HEIGHT});
    layOut();
}

void InputBar::show(const std::string& line, const std::string& hint) {
    mInputField->setText(line);
    mAutoCompletionField->setText(hint);
    layOut();
}

void InputBar::layOut() {
    const bool hinting = !mAutoCompletionField->text().empty();
    // The field's width includes a gutter on both sides, which is taken off to find where the text
    // ends.
    const double textWidth = mInputField->width() - 2 * TextField::GUTTER;

    mAutoCompletionField->setX(textWidth + 3);
    mHintBackground->setPosition({mAutoCompletionField->x(), 1});
    mHintBackground->setSize(mAutoCompletionField->width(), HEIGHT - 2);
    // For text 100 wide the marker stands at 103, or at 105 in black on top of a hint.
    mCharMarker->setX(textWidth + (hinting ? 5 : 3));
    mCharMarker->setColor(hinting ? BLACK : YELLOW);

    // A long line slides to the left, so that the cursor stays in view.
    mLine->setX(std::min(0.0, mBackground->width() - mCharMarker->x() - MARKER_WIDTH));
}

}  // namespace tilvane
