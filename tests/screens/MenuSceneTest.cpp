/*
 * Checks where the main menu's entries lead, what the back key does there, and that the layout
 * holds on several screens. Entries are tapped by their text and the app is then left to settle,
 * so the current scene or the list of opened pages tells the result. The layout tests measure the
 * bounds of the scene's children, or read pixels from a screenshot.
 */
#include <gmock/gmock.h>

#include "base/DeploymentSettings.h"
#include "screens/MenuScene.h"
#include "screens/ScoreScene.h"
#include "screens/SettingScene.h"
#include "shell/scene/SceneRegistry.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MenuSceneTest, EachEntryLeadsWhereItSays) {
    TestApp app;
    const auto visit = [&](const char* entry) {
        app.tapText(entry);
        app.settle();
    };
    const auto goBack = [&] {
        app.pressBack();
        app.settle();
    };
    visit("成績");
    EXPECT_NE(app.scene<ScoreScene>(), nullptr);
    goBack();
    visit("設 定");
    EXPECT_NE(app.scene<SettingScene>(), nullptr);
    goBack();

    // These two entries open pages in the browser and leave the menu in place, so no step back
    // follows them.
    visit("ヘルプ");
    visit("privacy policy");
    const std::string& site = DeploymentSettings::i().site;
    EXPECT_THAT(app.browser.opened, ElementsAre(site + "/mahjong/", site + "/privacy.html"));

    // A bare scene under the game's id is enough to see where the start entry leads, without a
    // real table.
    struct Table : SceneBase {};
    SceneRegistry::i().add<Table>(SceneId::Game);
    const std::weak_ptr menu = app.scene()->shared_from_this();
    visit("スタート");
    EXPECT_NE(app.scene<Table>(), nullptr);
    // The start entry lets go of the menu instead of keeping it beneath the new scene.
    EXPECT_TRUE(menu.expired());
}

TEST(MenuSceneTest, TheBackKeyIsLeftToThePlatform) {
    TestApp app;
    // A false result means that the app did not use the key.
    EXPECT_FALSE(app.pressBack());
    EXPECT_FALSE(SceneManager::i().isTransitioning());
    EXPECT_THAT(app.audio.heard(), IsEmpty());
}

TEST(MenuSceneTest, TheTitlesLettersStandInTheMiddle) {
    const TestApp app;
    const Bitmap shot = screenshot();
    const int row = static_cast<int>(app.scene()->item("titleMC")->y());
    std::vector<int> yellow;
    for (int x = 0; x < shot.width; ++x) {
        for (int y = row - 30; y < row + 30; ++y) {
            if (shot.at(x, y) == 0xFFFFFF00) yellow.push_back(x);
        }
    }
    ASSERT_FALSE(yellow.empty());
    // Columns are scanned from left to right, so the first and last entries are the outermost
    // yellow pixels, however often a column repeats. Their midpoint may lie 3 pixels off 160, half
    // of a 320 pixel width.
    EXPECT_NEAR((yellow.front() + yellow.back()) / 2.0, 160, 3);
}

void expectRoomForEachItem(const SceneBase& menu) {
    const Rect area = menu.item("bgMC")->bounds();
    const auto& items = menu.sceneMC().children();
    // Child 0 is left out of both loops. Comparing only with smaller indices takes each pair once:
    // item 3 meets 1 and 2.
    for (std::size_t index = 1; index < items.size(); ++index) {
        const Rect bounds = items[index]->bounds();
        EXPECT_TRUE(area.contains({bounds.x, bounds.y}) && area.contains({bounds.right(), bounds.bottom()}))
            << items[index]->name();
        for (std::size_t other = 1; other < index; ++other) {
            EXPECT_TRUE(bounds.intersection(items[other]->bounds()).isEmpty())
                << items[index]->name() << " and " << items[other]->name();
        }
    }
}

TEST(MenuSceneTest, AMenuBuiltOnALowScreenHasRoomForEachItemOnATallOne) {
    TestApp app({.width = 320, .height = 100});
    // The items were placed for a height of 100, so they can only pass if the resize lays them out
    // again.
    app.resize(320, 568);
    expectRoomForEachItem(*app.scene());
}

TEST(MenuSceneTest, NothingCollidesOrLeavesTheScreen) {
    for (const char* language : {"ja", "en"}) {
        for (const auto& [width, height] : {std::pair{320, 480}, {480, 854}, {750, 1334}}) {
            for (const Device device : {Device::Desktop, Device::IPhone}) {
                SCOPED_TRACE(format("{0} at {1}", language, width));
                const TestApp app({.width = width, .height = height, .language = language, .device = device});
                expectRoomForEachItem(*app.scene());
            }
        }
    }
}

}  // namespace
}  // namespace tilvane::test
