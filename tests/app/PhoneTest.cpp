// The whole game over the stand-ins, as `--device` runs it.
#include <gmock/gmock.h>

#include "ads/MyAdConfig.h"
#include "base/DeploymentSettings.h"
#include "host/phone/StandInPhone.h"
#include "support/NativeCalls.h"
#include "support/app/TablePlayer.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct PhoneGame {
    explicit PhoneGame(Device device)
        : phone(device == Device::Android ? PhoneModel::Android : PhoneModel::IPhone),
          app({.width = 750, .height = 1334, .device = device, .fakeBridges = false}) {}

    // Enters the table and waits for its first prompt. The reference is good only as long as that
    // scene exists.
    GameScene& sitDown() {
        player.enter();
        player.waitForPrompt();
        return player.scene();
    }

    void playToTheResult() { player.playUntil(Prompt::KyokuEnd); }

    // The stand-in's box with that title, in pixels.
    std::optional<Rect> box(std::string_view title) const {
        // The title is a label inside the box, so the box is the label's parent. Nothing is
        // returned when no such text is on display, which the tests read as closed.
        const TextField* label = app.findText(title);
        return label ? std::optional(label->parent()->bounds()) : std::nullopt;
    }

    void closeSheet() {
        tap(Point{160, 200});
        advanceFrames();
    }

    StandInPhone phone;
    NativeCalls calls;
    // Declared after the phone and the recorder it binds, and before the app, so that calls made
    // while the app starts are recorded too. Members go in reverse order, so the app ends first
    // and the recorder outlives the connection.
    Connection recording = phone.called.connect(std::bind_front(&NativeCalls::record, &calls));
    TestApp app;
    TablePlayer player{app};
};

// Brings an object of the game into the units of PhoneGame::box, so that the two can be compared.
Rect inPixels(const DisplayObject& object) {
    return object.stage()->pixelTransform().boundsOf(object.globalBounds());
}

TEST(PhoneTest, StartUpAsksForTheBandThenFillsItAndNothingFollows) {
    for (const Device device : {Device::IPhone, Device::Android}) {
        PhoneGame game(device);
        // Long enough for a late or repeated call to show up, since the whole list is compared
        // below.
        advanceSeconds(45);
        const DeploymentSettings& settings = DeploymentSettings::i();
        const PlatformIds& ids = device == Device::IPhone ? settings.ios : settings.android;
        std::vector<std::string> expected = {"GetAdScreenRect(CENTER, BOTTOM)",
                                             "AdMobConfigure(" + ids.adMobAppId + ")",
                                             "CreateBanner(AdMob, [" + ids.adMobBannerUnitId + "])",
                                             "SetPosition(AdMob, CENTER, BOTTOM)",
                                             "ShowBanner(AdMob)",
                                             "RateExecute(" + ids.ratedAppId + ", 1, 5, 1, 0)"};
        if (device == Device::IPhone) expected.emplace_back("IVersionLoad(null)");
        EXPECT_EQ(game.calls.take(), expected);
        // The banner's top edge is the stage's bottom edge: it fills the band below the game and
        // covers none of it.
        EXPECT_EQ(game.box("AdMob banner").value().y, Display::i().stage().viewport().bottom());
    }
}

TEST(PhoneTest, TheNativeAdStandsUnderTheResultAndKeepsOutOfAPause) {
    PhoneGame game(Device::IPhone);
    const NativeAdIds& ids = DeploymentSettings::i().ios.facebookNativeAds;
    // Builds a line as the recorder writes it: call("Load", "x") gives "FBNativeAdLoad(x)".
    const auto call = [](const char* verb, const std::string& id) { return format("FBNativeAd{0}({1})", verb, id); };
    // take() also empties the record, so each check below sees only what came since the one
    // before. This one drops the calls of the start.
    game.calls.take();
    game.sitDown();
    EXPECT_THAT(game.calls.take(), ElementsAre(call("Resume", ids.kyokuEnd), call("Resume", ids.gameEnd)));

    game.playToTheResult();
    std::vector<std::string> calls = game.calls.take();
    // How many taps a hand needs is not fixed, so the resumes are dropped and only the load
    // followed by the show is compared.
    std::erase_if(calls, [](const std::string& line) { return line.starts_with("FBNativeAdResume"); });  // each tap
    EXPECT_THAT(calls, ElementsAre(call("Load", ids.kyokuEnd), StartsWith("FBNativeAdShow(" + ids.kyokuEnd)));
    const Rect ad = game.box("Native ad").value();
    EXPECT_GT(ad.y, inPixels(*game.app.findText("次の局")).bottom());

    // Both ads of the table are suppressed, although only the one for the hand's end is on
    // display.
    game.app.deactivate();
    EXPECT_THAT(game.calls.take(),
                ElementsAre("Pause(AdMob)", call("Suppress", ids.kyokuEnd), call("Suppress", ids.gameEnd)));
    EXPECT_FALSE(game.box("Native ad"));
    game.app.activate();
    EXPECT_THAT(game.calls.takeFunctions(), ElementsAre("HideBanner", "SetPosition", "ShowBanner", "Resume",
                                                        "FBNativeAdResume", "FBNativeAdResume"));
    // The same rectangle as before the pause, so the ad has come back where it stood.
    EXPECT_EQ(game.box("Native ad"), ad);

    // The menu that starts afresh has an ad of its own, and keeps the result's away even across a hide.
    game.app.tapText("新規");
    game.app.deactivate();
    game.app.activate();
    // The banner may resume here, but the result's ads must wait until the menu is cancelled.
    EXPECT_THAT(game.calls.takeFunctions(), testing::Not(testing::Contains("FBNativeAdResume")));
    game.app.tapText("キャンセル");
    // The popup's ad is hidden and at once loaded again for its next use, and only then are the
    // two ads of the table let back.
    EXPECT_THAT(game.calls.take(), ElementsAre(call("Hide", ids.popupModal), call("Load", ids.popupModal),
                                               call("Resume", ids.kyokuEnd), call("Resume", ids.gameEnd)));

    game.app.tapText("次の局");
    // Leaving the result does the same with its own ad, so that one is ready for the next hand.
    EXPECT_THAT(game.calls.take(), ElementsAre(call("Hide", ids.kyokuEnd), call("Load", ids.kyokuEnd)));
    EXPECT_FALSE(game.box("Native ad"));
}

TEST(PhoneTest, NoNativeAdIsLeftBehindByAPopupThatGoesWithItsSceneOrItsHand) {
    PhoneGame game(Device::IPhone);
    game.sitDown();
    game.playToTheResult();
    game.app.tapText("新規");
    // One and not two: the popup's ad has taken the place of the result's.
    EXPECT_EQ(std::ranges::count(game.app.texts(), "Native ad"), 1);
    game.app.pressBack();
    game.app.settle();
    EXPECT_FALSE(game.box("Native ad"));

    game.app.tapText("スタート");
    // No hand is played here: starting again leads back to a native ad by itself.
    ASSERT_TRUE(game.app.waitFor([&] { return game.box("Native ad").has_value(); }));
    game.app.settle();
    game.app.tapText("新規");
    // Replaying the hand removes both the popup and the result under it, so neither ad may stay.
    game.app.tapText("局の最初から");
    EXPECT_FALSE(game.box("Native ad"));
}

TEST(PhoneTest, AndroidHasOnlyTheBannerAndADesktopNothing) {
    for (const Device device : {Device::Android, Device::Desktop}) {
        PhoneGame game(device);
        const bool isAndroid = device == Device::Android;
        // Drops the start's calls, and checks that a desktop made none.
        EXPECT_EQ(game.calls.take().empty(), !isAndroid);
        game.sitDown();
        game.playToTheResult();
        // The first entry of the ad list is shown as text on a desktop, but not on Android.
        EXPECT_EQ(game.app.findText(MyAdConfig::i().getMyAdList().front().text) == nullptr, isAndroid);
        game.app.deactivate();
        game.app.activate();
        const std::vector<std::string> bannerCalls = {"Pause", "HideBanner", "SetPosition", "ShowBanner", "Resume"};
        // Covers everything since the start, so sitting down and playing a hand made no call of
        // their own.
        EXPECT_EQ(game.calls.takeFunctions(), isAndroid ? bannerCalls : std::vector<std::string>());
    }
}

TEST(PhoneTest, TheStoreSheetAndTheHelpPagePauseAndSaveTheTableUntilTheyClose) {
    for (const auto& [link, sheet] : {std::pair{"のんびり錦鯉", "App Store"}, {"ヘルプ", "Web view"}}) {
        SCOPED_TRACE(sheet);
        PhoneGame game(Device::IPhone);
        const GameScene& table = game.sitDown();
        const std::filesystem::path savedMatch = game.app.dataDir() / "Save.json";
        // Nothing is saved yet, so the file found below was written when the sheet opened.
        ASSERT_FALSE(exists(savedMatch));

        game.app.tapText(link);
        advanceFrames();
        EXPECT_TRUE(game.box(sheet));
        EXPECT_TRUE(table.isPaused());
        EXPECT_TRUE(exists(savedMatch));

        // Coming back to the app must not resume a table that the sheet still covers.
        game.app.deactivate();
        game.app.activate();
        EXPECT_TRUE(table.isPaused());

        game.closeSheet();
        EXPECT_FALSE(game.box(sheet));
        EXPECT_FALSE(table.isPaused());
        // The sheets belong to the phone, so the browser must not have been asked as well.
        EXPECT_THAT(game.app.browser.opened, IsEmpty());
    }
}

}  // namespace
}  // namespace tilvane::test
