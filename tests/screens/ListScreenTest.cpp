/*
 * Puts the settings screen and the statistics screen through the same tests, once per ScreenCase.
 * Three tests enter by the menu through a ListDriver, while the other also pushes the scene by its
 * id, to leave before the list exists. Together they cover touches held back from the menu, early
 * closing, the contact buttons and the fit of the rows. A TestApp is built before its driver,
 * which works on it.
 */
#include <gmock/gmock.h>

#include "ListDriver.h"
#include "ads/MyAdConfig.h"
#include "base/DeploymentSettings.h"
#include "base/GetText.h"
#include "screens/MenuScene.h"
#include "shell/scene/SceneRegistry.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ScreenCase {
    const char* name;
    const char* menuItem;
    SceneId scene;
};

class ListScreenTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ListScreenTest, CoversTheMenuUntilItIsClosedWithAClick) {
    TestApp app;
    ListDriver driver(app);
    const Point start = app.findText("スタート")->globalBounds().centre();
    driver.open(GetParam().menuItem);
    // Held weakly, so that the test itself does not keep the closed screen alive.
    const auto watched = driver.screen().weak_from_this();

    // The point lies 30 units left of the start button's centre, so a touch that fell through the
    // list would begin a transition.
    tap({start.x - 30, start.y});
    EXPECT_FALSE(SceneManager::i().isTransitioning());

    app.audio.played.clear();
    driver.close();
    EXPECT_THAT(app.audio.heard(), ElementsAre("kachi03.mp3"));
    EXPECT_TRUE(app.scene<MenuScene>());
    EXPECT_TRUE(watched.expired());
}

TEST_P(ListScreenTest, MayEndBeforeItsRowsAreBuilt) {
    TestApp app;
    ListDriver driver(app);
    SceneManager& scenes = SceneManager::i();
    scenes.pushScene(SceneRegistry::i().getScene(GetParam().scene));
    app.settle();
    // The push has settled and the scene still holds no list, so the pop below comes before the
    // rows are built. The later search of the whole stage catches a list added after its scene has
    // gone.
    ASSERT_THAT(findAll<ListScreen>(*app.scene()), IsEmpty());
    scenes.popScene();
    advanceSeconds(1);
    EXPECT_TRUE(app.scene<MenuScene>());
    EXPECT_THAT(findAll<ListScreen>(Display::i().stage()), IsEmpty());

    // A back key at any frame of the slide is either ignored or closes the screen.
    for (int frames = 0; frames < 12; ++frames) {
        app.tapText(GetParam().menuItem);
        advanceFrames(frames);
        app.pressBack();
        app.settle();
        // An ignored key leaves the list open; closing it here lets the next round start from the
        // menu.
        if (!app.scene<MenuScene>()) driver.close();
        ASSERT_TRUE(app.scene<MenuScene>());
    }
    // Quits two frames after the tap, with no expectation beyond getting through the shutdown.
    app.tapText(GetParam().menuItem);
    advanceFrames(2);
    app.quit();
}

TEST_P(ListScreenTest, TheContactButtonsReachTheirServices) {
    for (const auto& [device, mark] : {std::pair{Device::IPhone, "!"}, {Device::Android, ""}}) {
        TestApp app({.device = device});
        ListDriver driver(app);
        driver.open(GetParam().menuItem);
        for (const char* button : {"friend", "follow", "WriteReview", "support"}) driver.press(button);

        const Deployment& maker = DeploymentSettings::i();
        // Follow and review open pages in the browser, while friend and support go to the share
        // bridge, both in the order pressed.
        EXPECT_THAT(app.browser.opened, ElementsAre(maker.twitterFollowUrl(), MyAdConfig::getReviewUrl("mahjong")));
        const auto& shared = app.shareBridge->shared;
        ASSERT_EQ(shared.size(), 2U);
        EXPECT_THAT(shared[0].message, HasSubstr("アプリおすすめ"));
        EXPECT_EQ(shared[1].message, "@" + maker.twitterHandle + " #Tilvane" + mark + " ");
        EXPECT_EQ(shared[1].link, "");
    }
}

TEST_P(ListScreenTest, EveryRowFitsOnOneLineInBothLanguages) {
    for (const char* language : {"ja", "en"}) {
        for (const auto& [width, height] : {std::pair{320, 480}, {750, 1334}, {1440, 2560}}) {
            TestApp app({.width = width, .height = height, .language = language});
            ListDriver driver(app);
            driver.open(_(GetParam().menuItem));
            for (const auto* row : findAll<controls::ListRow>(driver.screen())) {
                SCOPED_TRACE(row->label().text() + " at " + std::to_string(width));
                EXPECT_FALSE(row->label().text().empty());
                EXPECT_LT(row->label().bounds().right(), row->control().bounds().x);
                EXPECT_EQ(row->height(), controls::theme::TOUCH_TARGET);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ListScreenTest,
                         testing::Values(ScreenCase{"Setting", "設 定", SceneId::Setting},
                                         ScreenCase{"Score", "成績", SceneId::Score}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tilvane::test
