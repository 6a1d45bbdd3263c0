#pragma once

#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextStyle.h"

namespace tilvane {

struct TextLayout;

// One or more lines of text, rasterised at the size they have on screen and again only when they change.
// It sizes itself to its text unless it is given a box: each line is LINE_HEIGHT times the font size high, with GUTTER
// units around them all. An empty text has no size.
class TextField : public DisplayObject {
public:
    static constexpr double LINE_HEIGHT = 1.3;
    static constexpr double GUTTER = 2;

    // In font sizes from a line's top. It puts the middle of a kanji, and nearly that of a capital, in the line's
    // middle.
    static constexpr double BASELINE = LINE_HEIGHT / 2 + 0.37;

    explicit TextField(std::string text = {}, TextStyle style = {});

    const std::string& text() const { return mText; }
    void setText(std::string text);

    const TextStyle& style() const { return mStyle; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    void setFontSize(double size);

    // Breaks lines, between words or Japanese characters, so that the field is no wider than this.
    void setWrapWidth(double width);

    // A fixed size. The text is aligned inside it by the style, and shrinks as far as it must to fit.
    void setBox(double width, double height);

    // The y of the first line's baseline, in a field that sizes itself.
    double baseline() const { return GUTTER + BASELINE * mStyle.size; }

    Rect localBounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    const std::shared_ptr<const TextLayout>& layout() const;

    template <class T>
    void change(T& member, T value);

    std::string mText;
    TextStyle mStyle;
    std::optional<double> mWrapWidth;
    std::optional<Rect> mBox;

    // Made when first needed and dropped on every change, which retires the pictures made of it.
    mutable std::shared_ptr<const TextLayout> mLayout;
};

}  // namespace tilvane
