/*
 * Runs the mediation, its configuration and the native ad manager against a fake device and clock,
 * and judges them by the native calls recorded. The PhoneMediation tests run once for iOS and once
 * for Android. From start on, ad statuses, elapsed time and the app's activation drive the
 * mediation, and each may lead to a new show. The objects are not handed the device, so a
 * FakeDevice has to exist before them.
 */
#include <gmock/gmock.h>

#include "FakeDevice.h"
#include "ads/AdMediation.h"
#include "ads/MahjongAdConfig.h"
#include "ads/NativeAdManager.h"
#include "platform/device/TextDownload.h"
#include "support/DebugLog.h"

namespace tilvane::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A retry creates nothing, because the banner is still there from the first show; it is only
// hidden, placed and shown again.
const auto IS_A_RETRY = ElementsAre("HideBanner(AdMob)", "SetPosition(AdMob, CENTER, BOTTOM)", "ShowBanner(AdMob)");

class PhoneMediation : public testing::TestWithParam<const char*> {
protected:
    // Drops the calls of the first show, so that a test sees only what follows it.
    void start() {
        mediation.start();
        device.calls.take();
    }

    // Declared before the mediation, because members are built in this order and destroyed in
    // reverse: the device is there for the mediation's whole life.
    FakeDevice device{GetParam()};
    AdMediation mediation{MahjongAdConfig(), {}};
};

INSTANTIATE_TEST_SUITE_P(, PhoneMediation, testing::Values(IOS, ANDROID));

TEST_P(PhoneMediation, StaysQuietUntilItStartsOnceWithThePlatformsIds) {
    // Neither an activation nor a failure may cause a call before start. The record is first taken
    // at the end, so a call made here would show up there, as would one from the second start.
    device.lifecycle.setActive(false);
    device.lifecycle.setActive(true);
    device.raise("onFailedToReceiveAd", "AdMob");
    mediation.start();
    mediation.start();
    const PlatformIds& ids = GetParam() == IOS ? device.settings.ios : device.settings.android;
    EXPECT_THAT(device.calls.take(), ElementsAre("AdMobConfigure(" + ids.adMobAppId + ")",
                                                 "CreateBanner(AdMob, [" + ids.adMobBannerUnitId + "])",
                                                 "SetPosition(AdMob, CENTER, BOTTOM)", "ShowBanner(AdMob)"));
}

TEST_P(PhoneMediation, RetriesAfterAFailureOrTwentySilentSecondsUntilAnAdComes) {
    start();
    // Stops five seconds short of the timeout. The failure then brings a retry at once, and the
    // wait starts over: otherwise the next retry would come within the 19.5 seconds below.
    device.clock.advance(15);
    // The status names a banner other than the one shown, and still counts as its failure.
    device.raise("onFailedToReceiveAd", "AnyName\tno fill");
    EXPECT_THAT(device.calls.take(), IS_A_RETRY);
    // Two rounds show that a retry which stays silent is itself followed by another after twenty
    // seconds.
    for (int round = 0; round < 2; ++round) {
        device.clock.advance(19.5);
        EXPECT_THAT(device.calls.take(), IsEmpty());
        device.clock.advance(0.5);
        EXPECT_THAT(device.calls.take(), IS_A_RETRY);
    }
    // An ad that has come ends the wait, so even 100 seconds bring no further call.
    device.raise("onReceiveAd", "AdMob");
    device.clock.advance(100);
    EXPECT_THAT(device.calls.take(), IsEmpty());
}

TEST_P(PhoneMediation, PausesInTheBackgroundAndShowsAfreshOnReturn) {
    start();
    device.lifecycle.setActive(false);
    EXPECT_THAT(device.calls.take(), ElementsAre("Pause(AdMob)"));
    // The wait for an ad runs on in the background, so the twenty seconds since the first show
    // still end in a retry.
    device.clock.advance(20);
    EXPECT_THAT(device.calls.take(), IS_A_RETRY);
    device.lifecycle.setActive(true);
    // On return the banner is shown again first and resumed last.
    EXPECT_THAT(device.calls.takeFunctions(), ElementsAre("HideBanner", "SetPosition", "ShowBanner", "Resume"));
}

TEST_P(PhoneMediation, TriesABannerThatCouldNotBeCreatedAgainOnlyOnActivation) {
    device.answers["CreateBanner"] = false;
    start();
    // With no banner created there is nothing to time out, and nothing to pause in the background,
    // so the record stays empty.
    device.clock.advance(100);
    device.lifecycle.setActive(false);
    EXPECT_THAT(device.calls.take(), IsEmpty());
    device.answers["CreateBanner"] = true;
    device.lifecycle.setActive(true);
    // The sequence now begins with the creation that failed before. Only function names are
    // compared, as the ids differ between the platforms.
    EXPECT_THAT(device.calls.takeFunctions(), ElementsAre("CreateBanner", "SetPosition", "ShowBanner", "Resume"));
}

// The device's family and its manufacturer are told apart, and either one keeps the mediation quiet.
TEST(AdMediation, MakesNoNativeCallOnADesktop) {
    for (const auto& [manufacturer, isDesktop] : {std::pair{DESKTOP, false}, {IOS, true}}) {
        FakeDevice device(manufacturer);
        AdMediation mediation(MahjongAdConfig(), {.isDesktop = isDesktop});
        mediation.start();
        device.clock.advance(100);
        device.lifecycle.setActive(false);
        device.lifecycle.setActive(true);
        EXPECT_THAT(device.calls.take(), IsEmpty()) << manufacturer;
    }
}

TEST(AdMediation, FollowsTheAdBandToTheTop) {
    FakeDevice device(IOS);
    // Replaces the bottom position that the tests above get without this function.
    AdMediation mediation(MahjongAdConfig(), {.bannerPosition = [] { return BannerPosition::Top; }});
    mediation.start();
    EXPECT_THAT(device.calls.take(), Contains("SetPosition(AdMob, CENTER, TOP)"));
}

// Holds the completion back until the test emits a result, so the test decides when a download
// ends and with what text; no value means that it failed. Each completion is connected for one
// result only, so a later download does not answer an earlier request again.
struct FakeDownload : TextDownload {
    Connection fetch(const std::string& /*url*/, Completion completion) override {
        return finished.connectOnce(std::move(completion));
    }

    Signal<const std::optional<std::string>&> finished;
};

TEST(AdMediation, WalksAMediationTextAndFallsBackOnTheStoredOne) {
    FakeDevice device(IOS);
    DebugLog log;
    FakeDownload download;
    AdMediation mediation(MahjongAdConfig(), {});
    // Loads a text, lets the given number of shown banners fail, and returns the ShowBanner calls
    // in order. Calls left from before are dropped first, so the result starts with the banner
    // that the load itself brings up.
    const auto shownAfter = [&](const std::optional<std::string>& text, int failures) {
        device.calls.take();
        mediation.loadMediationFile("https://example.com/ads");
        download.finished.emit(text);
        for (int i = 0; i < failures; ++i) device.raise("onFailedToReceiveAd", "");
        std::vector<std::string> calls = device.calls.take();
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("ShowBanner"); });
        return calls;
    };
    mediation.start();

    EXPECT_THAT(shownAfter(std::nullopt, 0), IsEmpty());  // "MyAd" is no network
    // One show comes from the load and one from each of the three failures. The line between the
    // two networks is passed over, and once the text is used up AdMob is shown, again and again.
    EXPECT_THAT(shownAfter("Nend\nparameters\niAd", 3),
                ElementsAre("ShowBanner(Nend)", "ShowBanner(iAd)", "ShowBanner(AdMob)", "ShowBanner(AdMob)"));
    // The failed download falls back on the text loaded before and starts again from its top, so
    // one failure leads from Nend to iAd.
    EXPECT_THAT(shownAfter(std::nullopt, 1), ElementsAre("ShowBanner(Nend)", "ShowBanner(iAd)"));
    // The key is among the ids that a banner is created with, so it must be kept out of what is
    // logged.
    EXPECT_THAT(log.lines, Each(Not(HasSubstr(device.settings.ios.nendApiKey))));
}

TEST(MahjongAdConfig, AnswersForThePlatform) {
    {
        // The block ends this device's life before the Android one is built.
        FakeDevice device(IOS);
        const MahjongAdConfig config;
        const PlatformIds& ids = device.settings.ios;
        // The name is matched without regard to case, and a suffix for the place does not hinder
        // it.
        EXPECT_EQ(config.getIds("IMoba_Top"),
                  (AdBridge::Ids{ids.imobilePublisherId, ids.imobileMediaId, ids.imobileSpotId}));
        // An empty list means a known network that needs no ids. On Android, below, the same name
        // gives no list at all.
        EXPECT_EQ(config.getIds("iad"), AdBridge::Ids());
        EXPECT_EQ(config.getAdUrl(), "https://example.com/mahjong/ads/?ver=3.5");
    }
    FakeDevice device(ANDROID, "en");
    const MahjongAdConfig config;
    const PlatformIds& ids = device.settings.android;
    // nativeAdId is static and is not told a network; it goes by the one that the manager was
    // built with, here the default, Facebook.
    const NativeAdManager nativeAds(false);
    EXPECT_EQ(config.getIds("nend"), (AdBridge::Ids{ids.nendApiKey, ids.nendSpotId}));
    EXPECT_FALSE(config.getIds("iad"));
    EXPECT_EQ(config.getAdUrl(), "https://example.com/mahjong/ads_and/?ver=3.5&lang=en");
    EXPECT_EQ(MahjongAdConfig::nativeAdId(AdPlacement::GameEnd), ids.facebookNativeAds.gameEnd);
}

TEST(NativeAdManager, SendsToItsNetworkOnIOSOnly) {
    using enum NativeAdManager::Network;
    FakeDevice device(IOS);
    // Different ids for the two networks show in the calls whose id was looked up.
    device.settings.ios.facebookNativeAds.kyokuEnd = "f";
    device.settings.ios.adMobNativeAds.kyokuEnd = "a";
    AdMediation mediation(MahjongAdConfig(), {});
    const auto callsOf = [&](const NativeAdManager& manager) {
        const std::string& id = MahjongAdConfig::nativeAdId(AdPlacement::KyokuEnd);
        manager.nativeAdLoad(id);
        // The frame's last two fields are left out and appear in the calls as their defaults, 1
        // and 000000.
        manager.nativeAdShow(id, {1, 2, 3, 4});
        manager.nativeAdSuppress(id);
        manager.nativeAdResume(id);
        manager.nativeAdHide(id);
        return device.calls.take();
    };
    EXPECT_THAT(callsOf(NativeAdManager(true)),
                ElementsAre("FBNativeAdLoad(f)", "FBNativeAdShow(f, 1, 2, 3, 4, 1, 000000)", "FBNativeAdSuppress(f)",
                            "FBNativeAdResume(f)", "FBNativeAdHide(f)"));
    // The manager is built before callsOf runs, so the id looked up inside it is already AdMob's.
    EXPECT_THAT(callsOf(NativeAdManager(true, AdMob)),
                ElementsAre("AdMobNativeAdLoad(a)", "AdMobNativeAdShow(a, 1, 2, 3, 4, 1, 000000)",
                            "AdMobNativeAdSuppress(a)", "AdMobNativeAdResume(a)", "AdMobNativeAdHide(a)"));
    EXPECT_THAT(callsOf(NativeAdManager(false)), IsEmpty());
}

}  // namespace
}  // namespace tilvane::test
