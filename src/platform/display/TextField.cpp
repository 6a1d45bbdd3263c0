/*
 * Holds the text and its settings, and leaves the placing to TextLayout and the pixels to
 * `rasteriseText`. The setters go through `change`, and both drawing and measuring without a box
 * go through `layout`, which rebuilds what a change has dropped.
 */
#include "platform/display/TextField.h"

#include "platform/display/TextRaster.h"

namespace tilvane {

TextField::TextField(std::string text, TextStyle style) : mText(std::move(text)), mStyle(style) {}

template <class T>
void TextField::change(T& member, T value) {
    // An equal value keeps the layout object, and with it the pictures made of it.
    if (member == value) return;
    member = std::move(value);
    mLayout.reset();
}

void TextField::setText(std::string text) {
    change(mText, std::move(text));
}

void TextField::setStyle(const TextStyle& style) {
    change(mStyle, style);
}

void TextField::setColor(Color color) {
    change(mStyle.color, color);
}

void TextField::setFontSize(double size) {
    change(mStyle.size, size);
}

void TextField::setWrapWidth(double width) {
    // Wrapped so that both arguments give `change` the same T.
    change(mWrapWidth, std::optional(width));
}

void TextField::setBox(double width, double height) {
    change(mBox, std::optional(Rect{0, 0, width, height}));
}

const std::shared_ptr<const TextLayout>& TextField::layout() const {
    if (!mLayout) mLayout = std::make_shared<TextLayout>(TextLayout::make(mText, mStyle, mWrapWidth, mBox));
    return mLayout;
}

Rect TextField::localBounds() const {
    return mBox ? *mBox : layout()->bounds;
}

void TextField::draw(Painter& painter) {
    const auto& text = layout();
    // Not the local bounds: halos and overhanging glyphs reach outside them.
    painter.picture(text, inkArea(*text, painter.scaleY()), Painter::Snap::Size,
                    [&text](const Painter::Raster& raster) { return rasteriseText(*text, raster); });
}

}  // namespace tilvane
