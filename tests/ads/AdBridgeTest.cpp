/*
 * Drives AdBridge against a FakeDevice that records each native call as text, gives the answers a
 * test has set and raises ad statuses. Taking the recorded calls empties the record, so each check
 * sees only what happened since the one before. Time moves only when a test advances the device's
 * clock. The bridge is not handed the device, so the FakeDevice has to be built first.
 */
#include <gmock/gmock.h>

#include "FakeDevice.h"
#include "ads/AdBridge.h"
#include "support/DebugLog.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const AdBridge::Ids IDS = {"a", "b"};

// The cases run in order on one bridge. The first creates B, without which the banner calls after
// it would be refused.
TEST(AdBridge, PassesEachFunctionOnWhereThePlatformHasIt) {
    struct Case {
        std::function<bool(AdBridge&)> run;
        std::string call;
        // Marks a function that Android lacks; there the bridge returns false and makes no call.
        bool isIOSOnly = false;
    };
    // The values all differ, so that two swapped arguments would show in the recorded call.
    const NativeAdFrame frame = {1, 2, 3, 4, 0.7, "000080"};
    const Case cases[] = {
        {[](AdBridge& b) { return b.createBanner("B", IDS, 0); }, "CreateBanner(B, [a b])"},
        {[](AdBridge& b) { return b.showBanner("B"); }, "ShowBanner(B)"},
        {[](AdBridge& b) { return b.setPosition("B", BannerPosition::Top); }, "SetPosition(B, CENTER, TOP)"},
        {[](AdBridge& b) { return b.hideBanner("B"); }, "HideBanner(B)"},
        {[](AdBridge& b) { return b.pause("B"); }, "Pause(B)"},
        {[](AdBridge& b) { return b.resume("B"); }, "Resume(B)"},
        {[](AdBridge& b) { return b.destroy("B"); }, "Destroy(B)"},
        {[](AdBridge& b) {
             // The rectangle is the answer set on the device below. Where the platform lacks the
             // function the result is empty, which equals no rectangle, so the case gives false.
             return b.getScreenRect() == Rect{0, 0, 7, 9};
         },
         "GetScreenRect(null)"},
        {[](AdBridge& b) {
             return b.getAdScreenRect(BannerPosition::Bottom) == Rect{0, 8, 7, 1};
         },
         "GetAdScreenRect(CENTER, BOTTOM)"},
        {[](AdBridge& b) { return b.openAppStore("12"); }, "OpenAppStore(12)", true},
        {[](AdBridge& b) { return b.rateExecute("12", 1, 5, 2, true); }, "RateExecute(12, 1, 5, 2, 1)"},
        {[](AdBridge& b) { return b.fBNativeAdLoad(""); }, "FBNativeAdLoad()"},
        {[&](AdBridge& b) { return b.fBNativeAdShow("p", frame); }, "FBNativeAdShow(p, 1, 2, 3, 4, 0.7, 000080)"},
        {[](AdBridge& b) { return b.fBNativeAdHideAll(); }, "FBNativeAdHideAll()", true},
        {[](AdBridge& b) { return b.adMobConfigure("app"); }, "AdMobConfigure(app)"},
        {[](AdBridge& b) { return b.adMobNativeAdShow("u", {}); }, "AdMobNativeAdShow(u, 0, 0, 0, 0, 1, 000000)"},
    };
    // Each platform gets a fresh device and bridge, so that no banner is carried over.
    for (const std::string platform : {IOS, ANDROID, DESKTOP}) {
        FakeDevice device(platform);
        device.answers["GetScreenRect"] = Rect{0, 0, 7, 9};
        device.answers["GetAdScreenRect"] = Rect{0, 8, 7, 1};
        AdBridge bridge;
        for (const Case& c : cases) {
            SCOPED_TRACE(platform + ": " + c.call);
            // OpenAppStore, for example, passes on iOS only, ShowBanner on iOS and Android, and
            // nothing passes on a desktop.
            const bool passes = platform == IOS || (platform == ANDROID && !c.isIOSOnly);
            EXPECT_EQ(c.run(bridge), passes);
            EXPECT_EQ(device.calls.take(), passes ? std::vector{c.call} : std::vector<std::string>());
        }
    }
}

// Both functions report true on every platform. Elsewhere than on iOS the page opens in the
// browser instead, while the version check does nothing.
TEST(AdBridge, HasTheWebViewAndTheVersionCheckOnIOSOnly) {
    for (const std::string platform : {IOS, ANDROID, DESKTOP}) {
        FakeDevice device(platform);
        AdBridge bridge;
        EXPECT_TRUE(bridge.openWebView("https://a/", "Help"));
        EXPECT_TRUE(bridge.iVersionLoad());
        if (platform == IOS) {
            EXPECT_THAT(device.calls.take(), ElementsAre("OpenWebView(https://a/, Help, White)", "IVersionLoad(null)"));
            EXPECT_THAT(device.browser.opened, IsEmpty());
        } else {
            EXPECT_THAT(device.calls.take(), IsEmpty());
            EXPECT_THAT(device.browser.opened, ElementsAre("https://a/"));
        }
    }
}

TEST(AdBridge, RefusesBadNamesAndIdsAndUnknownBannersWithoutACall) {
    FakeDevice device(IOS);
    AdBridge bridge;
    EXPECT_FALSE(bridge.createBanner("", IDS, 0));
    EXPECT_FALSE(bridge.createBanner("B", {"a", ""}, 0));
    // B is still unknown here, because both attempts to create it were refused.
    EXPECT_FALSE(bridge.showBanner("B"));
    EXPECT_FALSE(bridge.hideBanner("B"));
    EXPECT_FALSE(bridge.setPosition("B", BannerPosition::Top));
    EXPECT_FALSE(bridge.pause("B"));
    EXPECT_THAT(device.calls.take(), IsEmpty());

    // A list without ids is accepted, unlike an empty id within a list. The second call finds B
    // already created and succeeds without a native call, so the record holds one creation, with
    // the first call's empty list.
    EXPECT_TRUE(bridge.createBanner("B", {}, 0));
    EXPECT_TRUE(bridge.createBanner("B", IDS, 0));
    EXPECT_THAT(device.calls.take(), ElementsAre("CreateBanner(B, [])"));
}

TEST(AdBridge, BelievesOnlyAnAnswerOfTheRightKind) {
    FakeDevice device(ANDROID);
    AdBridge bridge;
    // Neither no value nor false is a rectangle, and neither tells that a banner was created.
    for (const NativeValue& answer : {NativeValue(), NativeValue(false)}) {
        device.answers = {{"CreateBanner", answer}, {"GetScreenRect", answer}};
        EXPECT_FALSE(bridge.showBanner("B", IDS, BannerPosition::Bottom, 20));
        EXPECT_FALSE(bridge.getScreenRect());
        // Showing a banner with ids creates it first and stops there when that fails, so no
        // position or show follows. The second round asks for the creation again: a failed banner
        // is not remembered as existing.
        EXPECT_THAT(device.calls.takeFunctions(), ElementsAre("CreateBanner", "GetScreenRect"));
    }
}

TEST(AdBridge, DecodesTheLevelOfAnyStatus) {
    FakeDevice device(IOS);
    DebugLog log;
    AdBridge bridge;
    std::vector<std::string> heard;
    const Connection listener = bridge.listen("onNovelty", [&](const AdBridgeEvent& event) {
        heard.push_back(event.adName + "|" + event.infoMessage.value_or("none"));
    });
    // The level is split at the tab into name and information. A tab with nothing after it gives
    // empty information rather than none, and with two tabs the name is kept but the information
    // dropped.
    for (const char* level : {"AdMob", "AdMob\tx", "AdMob\t", "AdMob\tx\ty", ""}) device.raise("onNovelty", level);
    // Raised under another code, so the listener must not hear it.
    device.raise("onReceiveAd", "Unknown");
    EXPECT_THAT(heard, ElementsAre("AdMob|none", "AdMob|x", "AdMob|", "AdMob|none", "|none"));
    // The second line belongs to the second level; its tab is logged as a space.
    EXPECT_EQ(log.lines.at(1), "onNovelty AdMob x");
}

TEST(AdBridge, TimesOutABannerThatStaysSilent) {
    struct Case {
        std::string name;
        double timeout;
        std::function<void(FakeDevice&, AdBridge&)> atTenSeconds;
        // The clock times at which a timeout is expected; empty where none may come.
        std::vector<double> timeouts;
    };
    const auto status = [](const char* code, const char* level) {
        // Captures by value, since the returned function runs long after this one has ended.
        return [=](FakeDevice& device, AdBridge&) { device.raise(code, level); };
    };
    // Only an ad received or failed for the same banner ends the wait; another code or another
    // banner's name lets it run out at 20. Hiding the banner or disposing of the bridge ends it
    // too, and a timeout of 0 or the name AdLantis_top starts none. In the last case the wait
    // begins afresh at 10 and lasts 20 seconds, giving 30 and not 10 + 5.
    const Case cases[] = {
        {"B", 20, status("onEtc", "B"), {20}},
        {"B", 20, status("onReceiveAd", "Other"), {20}},
        {"B", 20, status("onReceiveAd", "B\tinfo"), {}},
        {"B", 20, status("onAdRecivedFirst", "B"), {}},
        {"B", 20, status("onFailedToReceiveAd", "B"), {}},
        {"B", 0, status("onEtc", "B"), {}},
        {"AdLantis_top", 20, status("onEtc", "B"), {}},
        {"B", 20, [](FakeDevice&, AdBridge& b) { b.hideBanner("B"); }, {}},
        {"B", 20, [](FakeDevice&, AdBridge& b) { b.dispose(); }, {}},
        {"B", 20, [](FakeDevice&, AdBridge& b) { b.showBanner("B", IDS, {}, 5); }, {30}},
    };
    for (const Case& c : cases) {
        // The distance from the first case is the case's index, which tells apart the many that
        // share a name.
        SCOPED_TRACE(&c - cases);
        FakeDevice device(IOS);
        AdBridge bridge;
        std::vector<double> timeouts;
        const Connection listener = bridge.listen("onShowAdTimeout", [&](const AdBridgeEvent& event) {
            EXPECT_EQ(event.adName, c.name);
            timeouts.push_back(device.clock.now());
        });
        bridge.showBanner(c.name, IDS, {}, c.timeout);
        // Sixty seconds leave room for a second timeout, so a single expected time also shows that
        // it comes just once.
        for (int second = 1; second <= 60; ++second) {
            device.clock.advance(1);
            if (second == 10) c.atTenSeconds(device, bridge);
        }
        EXPECT_EQ(timeouts, c.timeouts);
    }
}

}  // namespace
}  // namespace tilvane::test
