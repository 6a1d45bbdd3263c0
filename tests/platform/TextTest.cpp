/*
 * Checks how text is measured, broken into lines, aligned, drawn and converted to and from UTF-8.
 * Layout tests compare sizes directly, while drawing tests put a TextField on the stage that the
 * fixture inherits from TestScreen and judge it by the pixels ink() finds in a screenshot. The
 * number of rasterisations comes from the fonts object of the same screen.
 */
#include <gtest/gtest.h>

#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"
#include "platform/display/Utf8.h"
#include "support/screen/TestScreen.h"

namespace tilvane::test {
namespace {

constexpr Color WHITE = 0xFFFFFF;
constexpr Color RED = 0xFF0000;

class TextTest : public testing::Test, public TestScreen {
protected:
    // The pixels of exactly that colour: how many, and the rectangle around them in units.
    std::pair<int, Rect> ink(Color color) {
        const Bitmap frame = screenshot();
        int count = 0;
        Rect area;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Only the upper four bits of each channel count: 0xF3F8FF passes for WHITE,
                // 0xEFFFFF does not. Most blended edge pixels therefore drop out.
                if ((frame.at(x, y) & 0xF0F0F0) != (color & 0xF0F0F0)) continue;
                const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
                // The first match replaces the default Rect instead of being united with it, so
                // the area grows from real pixels only.
                area = count++ == 0 ? pixel : area.united(pixel);
            }
        }
        return {count, stage.pixelTransform().inverse().boundsOf(area)};
    }
};

TEST_F(TextTest, SizesItselfToItsText) {
    TextField field("", {.size = 20});
    EXPECT_EQ(field.localBounds(), Rect{});
    field.setText("東南西\n北");
    // The longer line decides: three full-width glyphs of 20 and a margin of 4 make 64. Two lines
    // of 26 and the same margin make a height of 56.
    EXPECT_NEAR(field.width(), 3 * 20 + 4, 0.1);
    EXPECT_DOUBLE_EQ(field.height(), 2 * 26 + 4);
    field.setStyle({.font = Font::Monospace, .size = 10});
    field.setText("iW東");
    EXPECT_EQ(field.width(), 20 + 4);
}

TEST_F(TextTest, Kerns) {
    const auto width = [&](const char* text) { return fonts.measure(Fonts::Face::Bold, text); };
    EXPECT_LT(width("To"), width("T") + width("o") - 0.02);
}

TEST_F(TextTest, ABoldStyleThickensTheRegularFaceOnlyAndKeepsItsSize) {
    resize(960, 480);
    for (const Font font : {Font::Regular, Font::Bold}) {
        stage.removeChildren();
        const auto field = stage.emplaceChild<TextField>("東1", TextStyle{.font = font, .size = 30, .color = WHITE});
        const int plain = ink(WHITE).first;
        const Rect bounds = field->bounds();
        field->setStyle({.font = font, .bold = true, .size = 30, .color = WHITE});
        // Compares two truths: the regular face must gain white pixels and the bold face must not.
        EXPECT_EQ(ink(WHITE).first > plain, font == Font::Regular);
        EXPECT_EQ(field->bounds(), bounds);
    }
}

TEST_F(TextTest, BreaksLinesByTheRulesOfEachScript) {
    // Five full-width characters fit a line.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六七", "一二三四五|六七|"}, {"一二三四五。六", "一二三四|五。六|"},
        {"一二三四チャー", "一二三四|チャー|"}, {"一二三四「五」", "一二三四|「五」|"},
        {"一二三25000点", "一二三|25000点|"},   {"a closed hand  simples", "a closed|hand|simples|"},
        {"00000000000", "00000000|000|"},       {"a\r\n\nb", "a|b|"},
    };
    // Five characters of 10 fit in 54.5 and a sixth does not. A closing mark or small kana may not
    // begin a line, nor an opening bracket end one, so the character before 。 moves down with it.
    // Spaces at a break vanish, an unbreakable row of digits is cut where it must be, and a blank
    // line yields no run.
    for (const auto& [text, expected] : cases) {
        std::string lines;
        const TextLayout layout = TextLayout::make(text, {.size = 10}, 54.5, std::nullopt);
        for (const auto& run : layout.runs) lines += run.text + '|';
        EXPECT_EQ(lines, expected);
        EXPECT_LE(layout.bounds.width, 54.5);
    }
    EXPECT_EQ(TextLayout::make("東南", {}, 0, std::nullopt).runs.size(), 2U) << "no room still ends";
}

TEST_F(TextTest, AlignsInItsBoxAndShrinksToFitIt) {
    resize(960, 480);
    const auto field = stage.emplaceChild<TextField>("■", TextStyle{.size = 20, .color = WHITE});
    field->setBox(100, 60);
    EXPECT_NEAR(ink(WHITE).second.centre().x, 50, 0.7);
    EXPECT_NEAR(ink(WHITE).second.centre().y, 30, 0.7);
    field->setStyle({.size = 20, .color = WHITE, .hAlign = HAlign::Right, .vAlign = VAlign::Top});
    // The square's centre lies half its size and a margin of 2 from the right edge: 100 - 2 - 10 =
    // 88. Vertically it is the middle of the first line, 2 + 26 / 2 = 15.
    EXPECT_NEAR(ink(WHITE).second.centre().x, 88, 0.7);
    EXPECT_NEAR(ink(WHITE).second.centre().y, 15, 0.7);

    field->setText("Unbreakablylongword");
    const Rect area = ink(WHITE).second;
    // An area equal to its own intersection lies wholly inside the box.
    EXPECT_EQ(area.intersection({0, 0, 100, 20}), area);
    EXPECT_GT(area.width, 88);
}

TEST_F(TextTest, IsAsSharpScaledUpAsAtALargerSize) {
    const auto field = stage.emplaceChild<TextField>("東", TextStyle{.size = 80, .color = WHITE});
    const int solid = ink(WHITE).first;
    field->setFontSize(10);
    field->setScale(8);
    EXPECT_NEAR(ink(WHITE).first, solid, solid / 10.0);
    field->setScale(16, 8);
    // Doubling only the horizontal scale doubles the ink.
    EXPECT_NEAR(ink(WHITE).first, 2 * solid, solid / 4.0);
}

TEST_F(TextTest, AnOutlineSurroundsTheGlyphsAndAShadowFallsAside) {
    resize(960, 480);
    TextStyle style{.size = 40, .color = WHITE, .effect = TextEffect{.color = RED, .blur = 4, .strength = 128}};
    const auto field = stage.emplaceChild<TextField>("■", style);
    const Rect glyph = ink(WHITE).second;
    EXPECT_NEAR(ink(RED).second.x, glyph.x - 2, 0.5);
    EXPECT_NEAR(ink(RED).second.bottom(), glyph.bottom() + 2, 0.5);

    style.effect = {.color = RED, .blur = 0, .distance = 10, .angleDegrees = 90};
    field->setStyle(style);
    // At 90 degrees the shadow falls straight down. The white glyph hides the rest of it, leaving
    // a red strip as high as the distance.
    EXPECT_NEAR(ink(RED).second.y, glyph.bottom(), 0.7);
    EXPECT_NEAR(ink(RED).second.height, 10, 0.7);
}

TEST_F(TextTest, IsRasterisedOnlyWhenSeenAndChanged) {
    const auto field = stage.emplaceChild<TextField>("25000");
    field->setY(-100);
    display.draw();
    EXPECT_EQ(fonts.rasterisations(), 0);
    for (int frame = 0; frame < 10; ++frame) {
        field->setPosition({frame * 0.37, frame * 1.21});
        field->setAlpha(1 - frame * 0.05);
        // Setting the same text again must not count as a change, nor may fractional positions or
        // alpha.
        field->setText("25000");
        advanceFrames();
        display.draw();
    }
    EXPECT_EQ(fonts.rasterisations(), 1);
    field->setText("24000");
    display.draw();
    EXPECT_EQ(fonts.rasterisations(), 2);
}

TEST(Utf8, KeepsWhatIsWellFormedAndMarksTheRest) {
    EXPECT_EQ(decodeUtf8("aé東🀄"), U"aé東🀄");
    EXPECT_EQ(encodeUtf8(U"aé東🀄"), "aé東🀄");
    const std::pair<const char*, const char*> cases[] = {
        {"\x80z", "�z"},         {"\xE6\x9D", "��"},           {"\xE6zz", "�zz"}, {"\xC0\xAF", "��"},
        {"\xED\xA0\x80", "���"}, {"\xF4\x90\x80\x80", "����"}, {"\xFF", "�"},
    };
    // Each byte that belongs to no valid sequence becomes one mark: an overlong form gives two, a
    // surrogate three.
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(encodeUtf8(decodeUtf8(bytes)), expected);
}

}  // namespace
}  // namespace tilvane::test
