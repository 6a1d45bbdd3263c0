/*
 * Checks which way a shared message takes on each platform: a web page, a network's composer or
 * the system's sheet. The tests send the same three shares and compare the pages opened with the
 * records of a fake bridge. The last test does the same for score reports to the game centre.
 */
#include <gmock/gmock.h>

#include "base/DeploymentSettings.h"
#include "shell/social/GameCenterCalls.h"
#include "shell/social/Share.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Network = ShareBridge::Network;

const std::string LINK = "https://a.example/x";

// The expectations list the results in this order. Only the presence of the picture is compared,
// so one pixel is enough.
void shareEverywhere(const std::string& message) {
    const Bitmap picture{1, 1, {0xFF00FF00}};
    share::twitter(message, LINK, picture);
    share::facebook(message, LINK, picture);
    share::line(message, LINK, picture);
}

// Matches one record of the bridge. An empty composer stands for the system's sheet. The arguments
// are captured by value because the matcher outlives the call that makes it.
auto shared(std::optional<Network> composer, const std::string& message, const std::string& link, bool hasPicture) {
    return testing::Truly([=](const FakeShareBridge::Shared& record) {
        return record.composer == composer && record.message == message && record.link == link &&
               record.picture.has_value() == hasPicture;
    });
}

TEST(ShareTest, ADesktopOpensWebPagesAndAScoreKeepsItsSign) {
    TestApp app;
    shareEverywhere("東 +52 -3 #@a_b.*&\n");
    share::twitter("no link", "");
    EXPECT_FALSE(share::nativeShare("message", LINK));

    const Deployment& hosts = DeploymentSettings::i();
    // A bare plus sign in a query is read as a space, so "+52" must be sent as %2B52 to keep its
    // sign. The characters @ _ . * and the minus stay as they are.
    const std::string text = "%E6%9D%B1%20%2B52%20-3%20%23@a_b.*%26%0A";
    const std::string link = "%20https%3A//a.example/x";
    // Twitter and Line get the link appended to the text after an encoded space, while Facebook
    // gets it unencoded in a parameter of its own. Without a link no space is left at the end.
    EXPECT_THAT(app.browser.opened, ElementsAre(hosts.twitterHost + "/intent/tweet?text=" + text + link,
                                                hosts.facebookHost + "/share.php?u=" + LINK + "&t=" + text,
                                                hosts.lineHost + "/R/msg/text/?" + text + link,
                                                hosts.twitterHost + "/intent/tweet?text=no%20link"));
}

TEST(ShareTest, AnIPhoneUsesItsComposersAndTheMessengersPage) {
    TestApp app({.device = Device::IPhone});
    shareEverywhere("hi");
    EXPECT_TRUE(share::nativeShare("hi", LINK));
    // The composers take the link and the picture separately. The sheet gets the link as a second
    // line of the message and an empty link field.
    EXPECT_THAT(app.shareBridge->shared,
                ElementsAre(shared(Network::Twitter, "hi", LINK, true), shared(Network::Facebook, "hi", LINK, true),
                            shared({}, "hi\n" + LINK, "", false)));
    EXPECT_THAT(app.browser.opened, ElementsAre(testing::StartsWith(DeploymentSettings::i().lineHost)));
}

TEST(ShareTest, AndroidUsesItsSheetForEverything) {
    TestApp app({.device = Device::Android});
    shareEverywhere("hi");
    share::recommendFriends();
    const auto result = shared({}, "hi", LINK, true);
    const auto recommendation = shared({}, "この「Tilvane」アプリおすすめ！\nシンプルで軽快。暇つぶしに最適！",
                                       DeploymentSettings::i().shortLink, false);
    // Here the sheet does receive the link in its own field. The recommendation has a fixed text
    // and no picture.
    EXPECT_THAT(app.shareBridge->shared, ElementsAre(result, result, result, recommendation));
    EXPECT_THAT(app.browser.opened, IsEmpty());
}

// Tries three states in turn: no bridge, a bridge without a player, and a signed-in player. Scores
// 1 and 2 are dropped, not kept for later, so the bridge sees only 3.
TEST(GameCenterCallsTest, NothingIsReportedUntilThePlayerHasSignedIn) {
    const auto callAll = [](int score) {
        gameCenterReportScore("board", score);
        gameCenterShowLeaderboard("board");
        return gameCenterIsAvailable();
    };
    EXPECT_FALSE(callAll(1));

    FakeGameCenter bridge;
    EXPECT_FALSE(callAll(2));
    bridge.isSignedIn = true;
    EXPECT_TRUE(callAll(3));
    EXPECT_THAT(bridge.scores, ElementsAre(Pair("board", 3)));
    EXPECT_THAT(bridge.shown, ElementsAre("board"));
}

}  // namespace
}  // namespace tilvane::test
