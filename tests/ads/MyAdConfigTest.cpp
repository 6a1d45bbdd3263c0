/*
 * Checks the ad list against three fake platforms, two languages and the shipped pictures. Each
 * test makes a FakeDevice before any MyAdConfig, because the platform and language come from that
 * device without being passed in. The static lookups depend on it too: getReviewUrl gives another
 * store for each manufacturer.
 */
#include <gmock/gmock.h>

#include "FakeDevice.h"
#include "ads/MyAdConfig.h"

namespace tilvane::test {
namespace {

TEST(MyAdConfig, ListsWhatThePlatformCanGetAndLinksToItsStore) {
    const struct {
        const char* platform;
        std::size_t size;
        const char* first;
        const char* reviewUrl;
    } cases[] = {
        {IOS, 10, "koi_pond", "https://itunes.apple.com/WebObjects/MZStore.woa/wa/viewSoftware?id=0000000001&mt=8"},
        {ANDROID, 7, "gomoku", "https://play.google.com/store/apps/details?id=app.com.wenlora.mahjong"},
        {DESKTOP, 7, "gomoku", "https://example.com/mahjong"},
    };
    // Device and config are both rebuilt for each row, so no platform sees a list made for
    // another.
    for (const auto& c : cases) {
        FakeDevice device(c.platform);
        const MyAdConfig config;
        ASSERT_EQ(config.getMyAdList().size(), c.size);
        EXPECT_EQ(config.getMyAdList().front().name, c.first);
        EXPECT_EQ(MyAdConfig::getReviewUrl("mahjong"), c.reviewUrl);
    }
}

TEST(MyAdConfig, BuildsEachEntryFromItsRow) {
    FakeDevice device(IOS, "fr");
    const MyAdConfig config;
    // getAd returns a pointer, null for a name that is not listed. "mahjong" is such a name below,
    // although getReviewUrl knows it.
    const MyAd& gomoku = *config.getAd("gomoku");
    EXPECT_EQ(gomoku.text, "Veranda Gomoku");
    EXPECT_EQ(gomoku.appStoreId, MyAdConfig::getAppStoreId("gomoku"));
    EXPECT_EQ(gomoku.andUrl, "https://play.google.com/store/apps/details?id=app.com.wenlora.gomoku");
    EXPECT_EQ(gomoku.siteUrl, "https://example.com/gomoku/");
    EXPECT_EQ(config.getAd("tea_timer")->andUrl, "market://details?id=com.wenlora.tea_timer");
    EXPECT_EQ(config.getAd("tea_timer")->siteUrl, "https://example.com/");
    EXPECT_EQ(config.getAd("koi_pond")->andUrl, "");
    EXPECT_EQ(config.getAd("mahjong"), nullptr);
    EXPECT_FALSE(MyAdConfig::getAppStoreId("unknown"));

    // The new language is read through a second config, built after the change.
    device.capabilities.language = "ja";
    EXPECT_EQ(MyAdConfig().getAd("gomoku")->text, "縁側五目並べ");
}

TEST(MyAdConfig, EveryShippedEntryHasItsPictures) {
    FakeDevice device(IOS);
    const MyAdConfig config;
    for (const MyAd& ad : config.getMyAdList()) {
        // Cuts at the last dot, so "a/b.png" becomes "a/b_ja.png".
        const std::string japaneseBanner = ad.imageUrl.substr(0, ad.imageUrl.rfind('.')) + "_ja.png";
        for (const std::string& file : {ad.iconUrl, ad.imageUrl, japaneseBanner}) {
            EXPECT_TRUE(exists(assetDir() / file)) << file;
        }
    }
}

}  // namespace
}  // namespace tilvane::test
