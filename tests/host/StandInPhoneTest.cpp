/*
 * Calls a simulated phone's ad, store and web functions by name through its extension bridge and
 * checks the boxes they put on screen. The boxes are children of the display's native stage, which
 * lies in front of the game's stage and is measured in screen pixels. Answers come back through
 * the bridge's status signal, and only after the event loop has run, so the tests advance frames
 * before they expect any.
 */
#include <gmock/gmock.h>

#include "host/phone/StandInPhone.h"
#include "support/screen/TestScreen.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandInPhoneTest : public testing::Test {
protected:
    // The boxes on screen, the front one last.
    std::vector<std::string> boxes() {
        std::vector<std::string> names;
        for (const auto& box : screen.display.nativeStage().children()) names.push_back(box->name());
        return names;
    }

    // Takes the last child without looking, so a box has to be on screen already.
    Rect frontBox() { return screen.display.nativeStage().children().back()->bounds(); }

    StandInPhone phone{PhoneModel::IPhone};
    TestScreen screen{750, 1334};
    std::unique_ptr<ExtensionContext> bridge = phone.createContext("com.wenlora.bridge.AdBridge");
    std::vector<std::string> statuses;
    // Declared last, so it is destroyed before the list that its callback writes to and the bridge
    // it listens to.
    Connection listener = bridge->status.connect(
        [this](const std::string& code, const std::string& level) { statuses.push_back(code + ":" + level); });
};

TEST_F(StandInPhoneTest, ShowsACreatedBannerWhereItSaidAndAnswersFromTheEventLoop) {
    bridge->call("ShowBanner", {"AdMob"});
    EXPECT_THAT(boxes(), IsEmpty());

    EXPECT_EQ(bridge->call("CreateBanner", {"AdMob", std::vector<std::string>{"id"}}), NativeValue(true));
    bridge->call("ShowBanner", {"AdMob"});
    // A second show adds no second box and no further statuses.
    bridge->call("ShowBanner", {"AdMob"});
    EXPECT_THAT(boxes(), ElementsAre("AdMob banner"));
    // The banner is 320 by 50, doubled on this screen: (750 - 640) / 2 = 55 and 1334 - 100 = 1234.
    EXPECT_EQ(frontBox(), (Rect{55, 1234, 640, 100}));
    EXPECT_THAT(statuses, IsEmpty());
    advanceFrames();
    EXPECT_THAT(statuses, ElementsAre("onAdRecivedFirst:AdMob", "onReceiveAd:AdMob"));

    screen.resize(375, 600);
    // Now at single size: (375 - 320) / 2 = 27.5, which is rounded to 28.
    EXPECT_EQ(frontBox(), (Rect{28, 550, 320, 50}));
    EXPECT_EQ(bridge->call("GetAdScreenRect", {"CENTER", "BOTTOM"}), NativeValue(frontBox()));
    bridge->call("HideBanner", {"AdMob"});
    EXPECT_THAT(boxes(), IsEmpty());
}

TEST_F(StandInPhoneTest, ShowsANativeAdOnlyWhileLoadedShownAndNotSuppressed) {
    screen.stage.setViewport({0, 40, 640, 960}, 320, 480);
    // The steps build on one another. A show is remembered until the ad has loaded, and a hide
    // holds through a later load and resume until the next show.
    const std::pair<const char*, bool> steps[] = {
        {"FBNativeAdShow", false},    {"FBNativeAdLoad", true},    {"FBNativeAdSuppress", false},
        {"FBNativeAdShow", false},    {"FBNativeAdResume", true},  {"FBNativeAdHide", false},
        {"FBNativeAdLoad", false},    {"FBNativeAdResume", false}, {"FBNativeAdShow", true},
        {"FBNativeAdHideAll", false},
    };
    for (const auto& [function, isVisible] : steps) {
        bridge->call(function, {"placement", 10, 20, 300, 100, 0.7, "000080"});
        ASSERT_EQ(boxes().size(), isVisible ? 1 : 0) << function;
        if (isVisible) {
            // The viewport has two pixels to a unit and starts 40 pixels down, so y = 20 becomes
            // 40 + 20 * 2 = 80.
            EXPECT_EQ(frontBox(), (Rect{20, 80, 600, 200}));
        }
    }
}

TEST_F(StandInPhoneTest, ASheetStaysInFrontAndTakesAllInputUntilItIsClosed) {
    int reachedTheGame = 0;
    const Connection touches = screen.stage.touched.connect([&](const TouchEvent&) { ++reachedTheGame; });
    const Connection keys = screen.stage.keyDown.connect([&](const KeyEvent&) { ++reachedTheGame; });

    bridge->call("OpenAppStore", {"1"});
    // Opens nothing, because the store's sheet is already up.
    bridge->call("OpenWebView", {"https://example.com/", "Help", "White"});
    bridge->call("FBNativeAdLoad", {"placement"});
    bridge->call("FBNativeAdShow", {"placement", 0, 0, 320, 100, 1.0, "000000"});
    EXPECT_THAT(boxes(), ElementsAre("Native ad", "App Store"));
    tap(Point{160, 50});
    EXPECT_THAT(statuses, IsEmpty());

    // The new sheet takes the place of the store's, which accounts for the close status below.
    ShareBridge::i().showSheet({.message = "hello"});
    EXPECT_THAT(boxes(), ElementsAre("Native ad", "Share sheet"));
    screen.display.pressKey({.keyCode = key::ESCAPE});
    advanceFrames();
    EXPECT_THAT(boxes(), ElementsAre("Native ad"));
    EXPECT_THAT(statuses, ElementsAre("onAppStoreOpen:", "onAppStoreClose:"));
    EXPECT_EQ(reachedTheGame, 0);
}

}  // namespace
}  // namespace tilvane::test
