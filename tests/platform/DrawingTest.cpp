/*
 * Draws small scenes and reads the pixels back, to check colours, placement, smoothing and when a
 * redraw happens, and then tests the picture cache directly. The screen is 480 by 720 pixels for a
 * stage of 320 by 480 units, so one unit is 1.5 pixels; colorAt() takes units, while a frame's
 * at() takes pixels. Colours are compared with a small tolerance wherever blending or filtering
 * rounds them.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/PictureCache.h"
#include "platform/display/Quad.h"
#include "support/screen/TestScreen.h"

namespace tilvane::test {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color WHITE = 0xFFFFFF;
// A Color has no alpha, but a bitmap's pixel carries it in the top byte, so the two are joined
// with this.
constexpr std::uint32_t OPAQUE = 0xFF000000;

Bitmap pattern(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel) {
    Bitmap bitmap{width, height};
    // Rows run from the top, left to right: with width 2, index 3 is x = 1, y = 1.
    for (int index = 0; index < width * height; ++index) bitmap.pixels.push_back(pixel(index % width, index / width));
    return bitmap;
}

testing::AssertionResult looksLike(Color actual, Color expected) {
    // Compares blue, green and red separately and allows each to be 4 out of 255 off; alpha is
    // ignored.
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 4) {
            return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
        }
    }
    return testing::AssertionSuccess();
}

class DrawingTest : public testing::Test, public TestScreen {
protected:
    DrawingTest() : TestScreen(480, 720) {}
};

TEST_F(DrawingTest, AlphaBrightnessAndClipsPassDownTheTree) {
    stage.emplaceChild<Quad>(320, 480, BLUE);
    const auto group = stage.emplaceChild<Container>();
    group->emplaceChild<Quad>(100, 50, RED);
    // One pixel at scale 0.01 covers 100 by 100 units, here from y = 50 to 150.
    group->emplaceChild<Image>(Texture::fromBitmap({1, 1, {OPAQUE | GREEN}}, 0.01))->setY(50);
    group->setAlpha(0.5);
    group->setBrightness(-0.5);
    group->setClipRect(Rect{10, 0, 200, 200});
    stage.emplaceChild<Image>(Texture::fromColor(5, 5, WHITE));

    // Brightness halves red to 0x80, and alpha 0.5 mixes that evenly with the blue behind: 0x40
    // red and 0x80 blue.
    EXPECT_TRUE(looksLike(colorAt({50, 25}), 0x400080));
    EXPECT_TRUE(looksLike(colorAt({50, 75}), 0x004080));
    EXPECT_EQ(colorAt({9.5, 25}), BLUE);
    EXPECT_EQ(colorAt({2, 2}), WHITE) << "nothing of the group's holds after it";
    group->setVisible(false);
    EXPECT_EQ(colorAt({50, 25}), BLUE);
}

TEST_F(DrawingTest, APictureLandsWhereItsTransformSaysAtRestAndInMotion) {
    const Color quarters[] = {RED, GREEN, BLUE, WHITE};
    const auto image = stage.emplaceChild<Image>(
        Texture::fromBitmap(pattern(80, 160, [&](int x, int y) { return OPAQUE | quarters[y / 80 * 2 + x / 40]; }), 4));
    image->setPosition({160, 240});
    double scale = 1;
    // A long pause lets the image count as resting, while a single frame's pause keeps it in
    // motion, where a stretched picture may be used.
    for (const double pause : {1.0, FRAME}) {
        for (const double mirror : {1, -1}) {
            for (const double turns : {0.0, 0.1, 0.25, 0.5, 0.75}) {
                clock.advance(pause);
                // A new size every time, up to 3 after twenty steps. The farthest corner is then
                // about 134 units from the centre, still within the 160 to the screen's side.
                scale += 0.1;
                image->setScale(scale * mirror, scale);
                image->setRotation(turns * 2 * std::numbers::pi);
                const Bitmap frame = screenshot();
                for (const int quarter : {0, 1, 2, 3}) {
                    // The middle of each quarter, well away from the blended seams.
                    const Point pixel =
                        stage.toPixels(image->localToGlobal({quarter % 2 ? 15.0 : 5.0, quarter / 2 ? 30.0 : 10.0}));
                    EXPECT_TRUE(looksLike(frame.at(pixel.x, pixel.y), quarters[quarter]))
                        << pause << ' ' << mirror << ' ' << turns;
                }
            }
        }
    }
}

TEST_F(DrawingTest, ShrinkingAveragesAndTransparencyLendsNoColour) {
    stage.emplaceChild<Image>(
        Texture::fromBitmap(pattern(200, 200, [](int x, int) { return x % 2 ? OPAQUE | RED : GREEN; }), 4));
    const Bitmap frame = screenshot();
    // The image is 50 units or 75 pixels wide; the columns at its edges are left out.
    for (int x = 2; x < 73; ++x) EXPECT_TRUE(looksLike(frame.at(x, 30), 0x800000)) << x;
}

TEST_F(DrawingTest, TilesInARowNeitherPartNorOverlap) {
    // Half transparent, so that a column which is drawn twice shows as well as one which is not drawn.
    const Texture tile = Texture::fromBitmap(pattern(88, 132, [](int, int) { return 0x80000000 | WHITE; }), 4);
    const auto row = stage.emplaceChild<Container>();
    for (int index = 0; index < 14; ++index) row->emplaceChild<Image>(tile)->setX(22 * index);
    // A tile becomes 22 * 0.7 * 1.5 = 23.1 pixels wide, so the seams fall between whole pixels,
    // and the offsets shift them further.
    row->setScale(0.7);
    for (const double offset : {10.0, 10.2, 10.4, 10.6}) {
        row->setPosition({offset, offset});
        const Bitmap frame = screenshot();
        // A gap would show as black and an overlap as about 0xC0 instead of 0x80. The range lies
        // inside the row at each of the four offsets.
        for (int x = 17; x < 338; ++x) ASSERT_TRUE(looksLike(frame.at(x, 30), 0x808080)) << x;
    }
}

TEST_F(DrawingTest, QuadsShadeAndRoundTheirCornersSmoothly) {
    const auto quad = stage.emplaceChild<Quad>(100, 100, WHITE);
    quad->setCornerRadius(20);
    // A radius of 20 units is 30 pixels, so the crop holds just the one corner.
    const Bitmap corner = crop(screenshot(), {0, 0, 30, 30});
    EXPECT_EQ(corner.at(3, 3), OPAQUE);
    // A hard edge would give two values, inside and outside; many in between mean a smooth one.
    EXPECT_GT(std::set(corner.pixels.begin(), corner.pixels.end()).size(), 10U);

    quad->setGradient(RED, BLUE);
    EXPECT_TRUE(looksLike(colorAt({50, 0}), RED));
    EXPECT_TRUE(looksLike(colorAt({50, 50}), 0x800080));
}

TEST_F(DrawingTest, SurvivesAbsurdSizes) {
    const auto quad = stage.emplaceChild<Quad>(320, 20000, WHITE);
    quad->setCornerRadius(4);
    EXPECT_TRUE(looksLike(colorAt({100, 100}), WHITE)) << "taller than any texture";
    // None of these leaves anything to draw, and the bad numbers must not spoil the frame.
    for (const double scale : {0.0, 1e-9, std::numeric_limits<double>::infinity(), std::nan("")}) {
        quad->setScale(scale);
        EXPECT_EQ(colorAt({100, 100}), 0U);
    }
}

TEST_F(DrawingTest, CapturesOneObjectOnTransparency) {
    stage.emplaceChild<Quad>(320, 480, BLUE);
    const auto group = stage.emplaceChild<Container>();
    group->setPosition({100, 100});
    const auto quad = group->emplaceChild<Quad>(20, 20, RED);
    quad->setAlpha(0.5);
    const Bitmap picture = display.capture(*quad, {90, 100, 40, 20});
    // The region is 40 by 20 units, hence 60 by 30 pixels. The quad starts 10 units in, at pixel
    // 15.
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(60, 30));
    EXPECT_EQ(picture.at(14, 5), 0U);
    // The colour is stored at full strength beside its alpha, not multiplied by it.
    EXPECT_EQ(picture.at(15, 5), 0x80000000 | RED);
    EXPECT_EQ(colorAt({5, 5}), BLUE) << "drawing goes back to the screen";
}

TEST_F(DrawingTest, RedrawsOnlyWhatLooksDifferent) {
    const auto quad = stage.emplaceChild<Quad>(20, 20, RED);
    const auto isRedrawn = [&] {
        // Puts up an empty black frame first, so the pixel read below has colour only if the
        // display drew again.
        renderer.show(480, 720, {});
        display.drawIfChanged();
        return renderer.readFrame().at(10, 10) != OPAQUE;
    };
    EXPECT_TRUE(isRedrawn());
    // At x = 400 it is beyond the stage's 320 units, so the tree changes but the picture does not.
    stage.emplaceChild<Quad>(20, 20, RED)->setX(400);
    EXPECT_FALSE(isRedrawn());
    quad->setAlpha(0.5);
    EXPECT_TRUE(isRedrawn());
    display.forgetPictures();
    EXPECT_TRUE(isRedrawn());
}

// Runs the cache on a clock of its own and counts in "made" how often it asks for a new picture,
// which tells a reused one from a fresh one.
class PictureCacheTest : public DrawingTest {
protected:
    // Draws a frame of one square, and answers the side of the picture that it got.
    int frameWith(int side) {
        cache.beginFrame(time += FRAME);
        const auto& entry = cache.find(content, {side, side}, [&] {
            ++made;
            return pattern(side, side, [](int, int) { return OPAQUE; });
        });
        // Taken before endFrame(), which may drop the entry that this reference points to.
        const int got = entry.form.width;
        picture = entry.picture;
        cache.endFrame(25000);
        return got;
    }

    PictureCache cache;
    PictureCache::Content content = std::make_shared<char>();
    // Weak, so that the test itself does not keep a dropped picture alive.
    std::weak_ptr<const Renderer::Picture> picture;
    double time = 0;
    int made = 0;
};

TEST_F(PictureCacheTest, StretchesWhileSomethingScalesAndSharpensOnceItRests) {
    // The size changes every frame, so the first picture is stretched, up to four times its side.
    for (int side = 10; side <= 40; ++side) EXPECT_EQ(frameWith(side), 10);
    // The same size twice counts as rest and earns a sharp picture. The small one is still kept,
    // so going back to it makes nothing.
    EXPECT_EQ(frameWith(40), 40);
    EXPECT_EQ(frameWith(10), 10);
    EXPECT_EQ(made, 2);
}

TEST_F(PictureCacheTest, DropsTheLongestUnusedAndWhatHasLostItsContent) {
    // The budget of 25000 pixels holds two of these squares but not three: 10000 + 10201 + 10404 =
    // 30605. When 102 arrives, 101 has been unused the longest and goes, so asking for it later
    // makes a fourth.
    for (const int side : {100, 101, 100, 102, 100, 102}) {
        // A second between frames keeps the changing sizes from counting as motion, which would
        // stretch an old picture instead.
        time += 1;
        frameWith(side);
    }
    EXPECT_EQ(made, 3);
    time += 1;
    frameWith(101);
    EXPECT_EQ(made, 4);
    content.reset();
    cache.endFrame(25000);
    EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace tilvane::test
