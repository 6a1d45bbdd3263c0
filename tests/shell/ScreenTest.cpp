/*
 * Checks how a device description becomes a system family and version, and how the screen is
 * divided between status bar, ad band and app area. The layout tests start a TestApp of a given
 * pixel size and read the result in pixels and in stage units. The last two tests cover the pivot
 * and screenshot helpers.
 */
#include <gtest/gtest.h>

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "shell/Common.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

// On iOS the model after the version decides the family, and without a model it is an iPhone.
// Missing version parts are 0. A Linux system counts as Android only when the version string says
// so.
TEST(DeviceInfoTest, TellsTheFamilyAndTheVersionOfIOS) {
    const struct {
        DeviceDescription device;
        OsInfo info;
    } CASES[] = {
        {{.os = "iPhone OS 9.3.5 iPhone7,2"}, {Os::IPhone, 9, 3, 5}},
        {{.os = "iPhone OS 10.1 iPad5,3"}, {Os::IPad, 10, 1, 0}},
        {{.os = "iPhone OS 6 iPod4,1"}, {Os::IPod, 6, 0, 0}},
        {{.os = "iPhone OS"}, {Os::IPhone}},
        {{.os = "Windows 10"}, {Os::Windows}},
        {{.os = "Mac OS 10.11"}, {Os::Mac}},
        {{.os = "Linux 3.4", .version = "AND 23,0"}, {Os::Android}},
        {{.os = "Linux 6.1", .version = "LNX"}, {Os::Other}},
    };
    for (const auto& [device, info] : CASES) EXPECT_EQ(DeviceInfo::getOSInfo(device), info) << device.os;
    EXPECT_FALSE(DeviceInfo({.os = "iPhone OS 6.1"}).isIOS7Later());
    EXPECT_TRUE(DeviceInfo({.os = "iPhone OS 7.0"}).isIOS7Later());
}

TEST(ScreenFittingTest, DensityComesInThreeSteps) {
    // Below 200 dpi the factor is 1, from 200 to 279 it is 1.5, and from 280 it is 2, so both
    // sides of each limit are tried.
    for (const auto& [dpi, pixels] : {std::pair{199, 50}, {200, 75}, {279, 75}, {280, 100}}) {
        const Capabilities device({.screenDpi = static_cast<double>(dpi)});
        EXPECT_EQ(MultipleScreenSizeHelper::dpToPixel(50), pixels) << dpi;
    }
}

TEST(ScreenFittingTest, AnIPhoneLeavesRoomForTheStatusBarAndTheBand) {
    TestApp app({.width = 750, .height = 1334, .device = Device::IPhone});
    MultipleScreenSizeHelper& screen = MultipleScreenSizeHelper::i();
    EXPECT_EQ(screen.appScreenRect(), (Rect{0, 40, 750, 1194}));
    EXPECT_EQ(screen.adScreenRect(), (Rect{0, 1234, 750, 100}));
    // 750 / 320 = 2.34375. The app area is 1334 - 40 - 100 = 1194 pixels, or 509.44 units, and the
    // stage drops the fraction.
    EXPECT_EQ(screen.contentScaleFactor(), 2.34375);
    EXPECT_NEAR(screen.appRect().y, 17.0667, 1e-4);
    EXPECT_NEAR(screen.appRect().height, 509.44, 1e-9);
    EXPECT_EQ(Display::i().stage().viewport(), screen.appScreenRect());
    EXPECT_EQ(Display::i().stage().stageHeight(), 509);

    screen.initScreenSize(750, 1334, AdLayout::Top);
    EXPECT_EQ(screen.adScreenRect(), (Rect{0, 40, 750, 100}));
    EXPECT_EQ(screen.appScreenRect(), (Rect{0, 140, 750, 1194}));
}

TEST(ScreenFittingTest, TheBandIsAsHighAsTheBridgeSays) {
    TestApp app({.width = 480, .height = 854, .device = Device::Android});
    app.native->answers["GetAdScreenRect"] = Rect{0, 764, 480, 90};
    // The bridge's answer was set after the app had started, so a resize to the same size is
    // needed to have it read. 854 - 90 leaves 764.
    app.resize(480, 854);
    EXPECT_EQ(MultipleScreenSizeHelper::i().appScreenRect(), (Rect{0, 0, 480, 764}));
}

TEST(ScreenFittingTest, ASquareScreenIsLandscapeAndStillKeepsTheBand) {
    TestApp app({.width = 960, .height = 960});
    const MultipleScreenSizeHelper& screen = MultipleScreenSizeHelper::i();
    EXPECT_FALSE(screen.isPortrait());
    EXPECT_EQ(screen.getAdPosition(), AdLayout::None);
    // In landscape the width is 480 units, so the scale is 2 and the height (960 - 50) / 2 = 455.
    EXPECT_EQ(screen.appRect(), (Rect{0, 0, 480, 455}));
}

TEST(CommonTest, APivotIgnoresRotationAndScale) {
    const auto quad = std::make_shared<Quad>(40, 20, 0);
    quad->setRotation(Common::toRadians(90));
    quad->setScale(2);
    Common::setPivot(*quad, 0.5, 1);
    // Taken from the plain 40 by 20 size: half of 40 and all of 20. The turned and doubled bounds
    // would give (20, 80).
    EXPECT_EQ(quad->pivot(), (Point{20, 20}));
    EXPECT_NEAR(quad->width(), 40, 1e-9);
    EXPECT_NEAR(quad->height(), 80, 1e-9);
}

TEST(CommonTest, AScreenShotIsTheAppAreaAtTheContentScale) {
    TestApp app({.width = 640, .height = 1010});
    Stage& stage = Display::i().stage();
    stage.emplaceChild<Quad>(10, 600, 0xFF0000)->setPosition({100, 50});
    const Bitmap picture = Common::createScreenShot(stage);
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 960);
    // At scale 2 the quad covers x from 200 to 220 and starts at y = 100, so 110 lies inside it
    // and 90 just above.
    EXPECT_EQ(picture.at(210, 110), 0xFFFF0000);
    EXPECT_NE(picture.at(210, 90), 0xFFFF0000);
}

}  // namespace
}  // namespace tilvane::test
