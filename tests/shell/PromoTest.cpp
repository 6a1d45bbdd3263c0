/*
 * Checks the icon, the text line and the rotating banner that promote a list of apps, by showing
 * them in a TestApp and reading back what stands on the stage. Several tests then touch the stage
 * and look at which address reached the browser or the native bridge. The list lives in
 * DeploymentSettings, and a test that edits it builds a MyAdConfig afterwards, before it shows
 * anything. A TestApp starts with a menu that has icons of its own, so the turns are already under
 * way when a test begins.
 */
#include <gmock/gmock.h>

#include "ads/AdMediation.h"
#include "ads/MyAdConfig.h"
#include "base/DeploymentSettings.h"
#include "shell/promo/MyAdIcon.h"
#include "shell/promo/MyAdText.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect SLOT = {10, 20, 56, 56};

std::shared_ptr<Container> addLayer() {
    return Display::i().stage().emplaceChild<Container>();
}

// An empty name asks for the next app in turn, and the turns wrap: after five different names the
// sixth icon is solitaire again. Text lines keep a separate turn, so their first title is not the
// one that would follow the last icon.
TEST(PromoTest, IconsAndTextLinesGoRoundTheListEachByThemselves) {
    TestApp app({.device = Device::Android});
    const auto layer = addLayer();
    MyAdIcon("solitaire", SLOT, *layer).show();
    for (int icon = 0; icon < 6; ++icon) MyAdIcon("", SLOT, *layer).show();

    // The menu has taken the first three.
    std::vector<std::string> names;
    for (const auto& icon : layer->children()) names.push_back(icon->name());
    EXPECT_THAT(names, ElementsAre("solitaire", "shogi_puzzle", "block_garden", "dice_tour", "tea_timer", "gomoku",
                                   "solitaire"));

    std::optional<MyAdText> line;
    line.emplace("", 14, 0xFFFF00, Point{8, 8}, *layer).show();
    EXPECT_TRUE(app.findText("縁側五目並べ"));
    // emplace destroys the first line before it builds the second, and the old text must leave the
    // stage with it.
    line.emplace("", 14, 0xFFFF00, Point{8, 8}, *layer).show();
    EXPECT_FALSE(app.findText("縁側五目並べ"));
    EXPECT_TRUE(app.findText("月夜のソリティア"));
}

TEST(PromoTest, AnIconFillsItsSlotOnceUnderABadgeOfConstantSize) {
    TestApp app;
    const auto layer = addLayer();
    MyAdIcon icon("gomoku", {10, 20, 90, 90}, *layer);
    icon.show();
    layer->children().front()->setVisible(false);
    icon.show();
    ASSERT_EQ(layer->children().size(), 1);
    // The slot ends at 10 + 90 = 100 across and 20 + 90 = 110 down.
    const Rect bounds = layer->children().front()->bounds();
    EXPECT_NEAR(bounds.right(), 100, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 110, 1e-9);
    const TextField& badge = *app.findText("AD");
    EXPECT_NEAR(badge.globalBounds().y, 17, 1e-9);
    // Equal local and global widths show that the badge is not scaled with the picture beneath it.
    EXPECT_NEAR(badge.globalBounds().width, badge.localBounds().width, 1e-9);
}

TEST(PromoTest, ATapOnAMenuIconClicksAndOpensThePlatformsStore) {
    const std::pair<Device, std::string> cases[] = {
        {Device::IPhone, "OpenAppStore(0000000002)"},
        {Device::Android, "https://play.google.com/store/apps/details?id=app.com.wenlora.gomoku"},
        {Device::Desktop, "https://example.com/gomoku/"},
    };
    for (const auto& [device, destination] : cases) {
        TestApp app({.device = device});
        // Drops the calls made during start-up, so that only those caused by the tap are compared.
        if (app.native) app.native->calls.take();
        // The icon's height on the screen follows the stage: 419 on a stage 480 high, and in
        // proportion on others.
        tap(Point{90, Display::i().stage().stageHeight() * 419 / 480});
        std::vector<std::string> opened = app.native ? app.native->calls.take() : std::vector<std::string>();
        opened.insert(opened.end(), app.browser.opened.begin(), app.browser.opened.end());
        EXPECT_THAT(opened, ElementsAre(destination));
        EXPECT_THAT(app.audio.heard(), ElementsAre("kachi03.mp3"));
    }
}

// The line starts at y = 100, so the finger may go up to y = 50: 51 still opens the page, 49 does
// not. Coming back to 105 does not revive a press that went too far, and a cancelled touch opens
// nothing even if it never strayed.
TEST(PromoTest, TheTextLineForgivesAFingerThatStraysFiftyUnits) {
    const struct {
        double strayTo;
        TouchPhase end;
        std::size_t opens;
    } cases[] = {{51, TouchPhase::Ended, 1}, {49, TouchPhase::Ended, 0}, {105, TouchPhase::Cancelled, 0}};
    for (const auto& c : cases) {
        TestApp app;
        const auto layer = addLayer();
        MyAdText line("", 14, 0xFFFF00, {8, 100}, *layer);
        line.show();
        touch(TouchPhase::Began, {20, 105});
        touch(TouchPhase::Moved, {20, c.strayTo});
        touch(TouchPhase::Moved, {20, 105});
        touch(c.end, {20, 105});
        EXPECT_EQ(app.browser.opened.size(), c.opens) << c.strayTo;
    }
}

TEST(PromoTest, TheBannerRotatesWhileTheAppIsActiveAndSkipsAMissingPicture) {
    TestApp app({.width = 480, .height = 854});
    DeploymentSettings::i().promotedApps.resize(5);
    DeploymentSettings::i().promotedApps[3].bannerFile = "missing_banner.png";
    const MyAdConfig threeApps;
    AdMediation::i().myAdStart();
    // A second start must not add a second overlay.
    AdMediation::i().myAdStart();

    const auto& overlays = Display::i().nativeStage().children();
    ASSERT_EQ(overlays.size(), 1);
    const auto& banner = dynamic_cast<const Container&>(*overlays.front());
    EXPECT_EQ(banner.bounds(), MultipleScreenSizeHelper::i().adScreenRect());
    // A picture 320 wide is centred in 480: (480 - 320) / 2 = 80.
    EXPECT_EQ(banner.children().back()->bounds(), (Rect{80, 0, 320, 50}));

    // Waits, presses the banner and returns the address it opened. The press counts from Began,
    // with no release needed, and at(0) throws if nothing was opened.
    const auto pressAfter = [&](double seconds) {
        advanceSeconds(seconds);
        Display::i().touch(TouchPhase::Began, banner.bounds().centre());
        EXPECT_EQ(std::ranges::count_if(banner.children(), &DisplayObject::isVisible), 2);  // with the black ground
        return std::exchange(app.browser.opened, {}).at(0);
    };
    EXPECT_EQ(pressAfter(14), "https://example.com/gomoku/");
    EXPECT_EQ(pressAfter(2), "https://example.com/number_nest/");
    // Time spent inactive does not count: after these 15 seconds and 14 active ones number_nest is
    // still up, and the change comes within the next two.
    app.deactivate();
    advanceSeconds(15);
    app.activate();
    EXPECT_EQ(pressAfter(14), "https://example.com/number_nest/");
    EXPECT_EQ(pressAfter(2), "https://example.com/gomoku/");
    EXPECT_THAT(app.audio.heard(), IsEmpty());
}

TEST(PromoTest, NothingIsShownOfAMissingIconOrAnEmptyList) {
    TestApp app;
    const auto layer = addLayer();
    DeploymentSettings& settings = DeploymentSettings::i();
    settings.promotedApps = {{.name = "moss_maze", .androidPackage = PromotedApp::AndroidPackage::Plain}};
    const MyAdConfig withoutPictures;
    MyAdIcon("moss_maze", SLOT, *layer).show();

    settings.promotedApps.clear();
    const MyAdConfig empty;
    MyAdIcon("", SLOT, *layer).show();
    MyAdText line("", 14, 0xFFFF00, {}, *layer);
    line.show();
    EXPECT_THAT(layer->children(), IsEmpty());

    AdMediation::i().myAdStart();
    app.deactivate();
    app.activate();
    // Sixteen seconds is past the point where a filled banner changes its picture. With an empty
    // list the overlay still exists, but pressing it opens nothing.
    advanceSeconds(16);
    tap(*Display::i().nativeStage().children().front());
    EXPECT_THAT(app.browser.opened, IsEmpty());
}

}  // namespace
}  // namespace tilvane::test
