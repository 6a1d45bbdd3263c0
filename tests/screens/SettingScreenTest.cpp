/*
 * Works the settings screen through its controls and checks three things against each other: what
 * the controls show, what the Setting store holds and how loud a sound plays. The fixture opens
 * the screen before each test, and its helpers pack the five settings into one array, so a whole
 * state can be compared at once. Some tests write the store directly or relaunch the app, to see
 * how saved values come back. Others follow popups, callouts and drags that are cut short.
 */
#include <climits>

#include <gmock/gmock.h>

#include "ListDriver.h"
#include "engine/store/Setting.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleSwitch.h"
#include "screens/HelpIcon.h"
#include "screens/SettingScreen.h"
#include "shell/sound/SoundManager.h"

namespace tilvane::test {
namespace {

using namespace controls;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Speed, volume, match length, automatic discard and call skipping.
using Values = std::array<int, 5>;
// The position in the array ties a value to its setting, so shown(), stored() and the cases below
// must keep to one order.
constexpr Values DEFAULTS = {200, 100, 0, 1, 0};
// Differs from the defaults in all five places, so a change that gets lost cannot go unnoticed.
constexpr Values CHANGED = {150, 50, 1, 0, 1};

class SettingScreenTest : public testing::Test {
protected:
    // The members app and driver are already built when this body runs, so the menu is there to
    // open from.
    SettingScreenTest() { driver.open("設 定"); }

    void changeEverything() {
        driver.slide("gSpeed", 150);
        driver.slide("seVol", 50);
        driver.press("gm");
        driver.choose("半荘戦");
        driver.choose(ListDriver::OK);
        tap(driver.reach<ToggleSwitch>("auDAfRiChi"));
        tap(driver.reach<ToggleSwitch>("nakiSkip"));
    }

    // Reads the controls, while stored() reads the store behind them; a setting is right only when
    // both agree.
    Values shown() const {
        return {driver.reach<Slider>("gSpeed").value(), driver.reach<Slider>("seVol").value(),
                driver.reach<PickerList>("gm").selectedIndex(), driver.reach<ToggleSwitch>("auDAfRiChi").isSelected(),
                driver.reach<ToggleSwitch>("nakiSkip").isSelected()};
    }

    static Values stored() {
        Setting& store = Setting::i();
        return {store.get("gSpeed"), store.get("seVol"), store.get("gm"), store.get("auDAfRiChi"),
                store.get("nakiSkip")};
    }

    // Measures the volume by playing a sound and looking at that playback, so each call adds an
    // entry to app.audio.played.
    double masterVolume() {
        SoundManager::i().play(sounds::TILE);
        return app.audio.played.back()->volume;
    }

    TestApp app;
    ListDriver driver{app};
};

TEST_F(SettingScreenTest, ListsItsRowsInOrder) {
    EXPECT_EQ(driver.screen().header().title(), "設定");
    EXPECT_THAT(driver.lines(),
                ElementsAre("ゲーム速度|遅|速", "効果音|小|大", "対戦形式|東風戦|▼", "リーチ後の自動打牌",
                            "鳴きスキップ", "設定の初期化|リセット", "シェア|友人に勧める|フォローする",
                            "レビューを書く|書　く", "追加希望、バグ報告|Twitterで"));
    EXPECT_EQ(shown(), DEFAULTS);
}

TEST_F(SettingScreenTest, EveryChangeIsStoredAtOnceAndSurvivesARestart) {
    changeEverything();
    // Checked with the screen still open, so the changes cannot have waited for it to close.
    EXPECT_EQ(stored(), CHANGED);

    app.relaunch();
    driver.open("設 定");
    EXPECT_EQ(shown(), CHANGED);
}

TEST_F(SettingScreenTest, ReleasingTheVolumeSliderPreviewsTheNewVolume) {
    app.audio.played.clear();
    driver.slide("gSpeed", 300);
    driver.slide("seVol", 0);
    // Neither the speed slider nor a volume of 0 makes a sound, so the one heard below comes from
    // the move to 50.
    EXPECT_THAT(app.audio.heard(), IsEmpty());

    driver.slide("seVol", 50);
    ASSERT_THAT(app.audio.heard(), ElementsAre("kachi38.mp3"));
    EXPECT_DOUBLE_EQ(app.audio.played.back()->volume, 0.5);
}

// A file written by hand, or by another version, shows what the game applies, and stays as it is until a change.
TEST_F(SettingScreenTest, StoredValuesThatNoControlCanTakeShowAsTheValuesApplied) {
    // Speeds of 0 and INT_MIN become 100, while positive ones are held to 90 to 300, so 1 and 89
    // both give 90. Volume is held to 0 to 100. A match length outside 0 to 2 falls back to 0, and
    // any switch value other than 0 counts as on.
    const struct {
        Values stored;
        Values applied;
    } cases[] = {
        {{1, -1, 5, 7, 7}, {90, 0, 0, 1, 1}},
        {{0, 101, -1, -1, INT_MIN}, {100, 100, 0, 1, 1}},
        {{INT_MIN, INT_MAX, 3, INT_MAX, 2}, {100, 100, 0, 1, 1}},
        {{INT_MAX, INT_MIN, INT_MAX, 0, 0}, {300, 0, 0, 0, 0}},
        {{89, 99, 2, 1, 0}, {90, 99, 2, 1, 0}},
        {{301, 1, 1, 0, 1}, {300, 1, 1, 0, 1}},
    };
    for (const auto& [stored, applied] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        driver.close();
        const std::string_view keys[] = {"gSpeed", "seVol", "gm", "auDAfRiChi", "nakiSkip"};
        for (std::size_t key = 0; key < stored.size(); ++key) Setting::i().set(keys[key], stored[key]);
        // Borrows the speed for the number of players, which the last but one check clamps: 89
        // becomes 4 and so choice 2, while 1 becomes 2 and so choice 0.
        Setting::i().set("playerNum", stored[0]);
        app.relaunch();
        driver.open("設 定");
        EXPECT_EQ(shown(), applied);
        EXPECT_DOUBLE_EQ(masterVolume(), applied[1] / 100.0);
        // The number of players has no row; it counts from 2 to 4.
        EXPECT_EQ(dynamic_cast<SettingScreen&>(driver.screen()).getSetting("playerNum"),
                  std::clamp(stored[0], 2, 4) - 2);
        // Named in full because the loop's own variable hides the method. Loading and showing the
        // clamped values must not write them back.
        EXPECT_EQ(SettingScreenTest::stored(), stored);
    }
}

TEST_F(SettingScreenTest, TheBackKeyInTheMiddleOfADragKeepsTheValueReached) {
    const auto& slider = driver.reach<Slider>("seVol");
    touch(TouchPhase::Began, slider.localToGlobal(slider.thumbCentre(100)));
    touch(TouchPhase::Moved, slider.localToGlobal(slider.thumbCentre(30)));
    app.pressBack();
    app.settle();
    // The finger lifts only after the screen has gone, at a far point, and must not alter the 30
    // already reached.
    touch(TouchPhase::Ended, {0, 0});

    EXPECT_EQ(Setting::i().get("seVol"), 30);
    EXPECT_DOUBLE_EQ(masterVolume(), 0.3);
}

TEST_F(SettingScreenTest, ANewMatchLengthComesWithItsNotice) {
    driver.press("gm");
    driver.choose("東風戦");
    // Choosing the length that is already set changes nothing, so no notice appears.
    EXPECT_THAT(driver.overlays(), IsEmpty());

    driver.press("gm");
    driver.choose("一荘戦");
    EXPECT_TRUE(app.findText("次回のゲームから有効になります。\n(次局からではありません。)"));
    EXPECT_FALSE(app.findText(ListDriver::CANCEL));
    EXPECT_EQ(Setting::i().get("gm"), 2);
}

TEST_F(SettingScreenTest, TheNumberOfPlayersCountsFromTwoAndWaitsForTheNextMatchToo) {
    auto& screen = dynamic_cast<SettingScreen&>(driver.screen());
    EXPECT_EQ(screen.getSetting("playerNum"), 2);
    // The screen's values start at 0 for two players, so 1 is stored as 3. With no row to press,
    // the test calls the screen directly.
    screen.setSetting("playerNum", 1);
    EXPECT_EQ(Setting::i().get("playerNum"), 3);
    EXPECT_EQ(driver.overlays().size(), 1U);
}

TEST_F(SettingScreenTest, OnlyAConfirmedResetRestoresTheDefaultsAndTheVolume) {
    changeEverything();
    driver.press("ResetSetting");
    driver.choose(ListDriver::CANCEL);
    EXPECT_EQ(stored(), CHANGED);
    EXPECT_EQ(shown(), CHANGED);
    EXPECT_DOUBLE_EQ(masterVolume(), 0.5);

    driver.press("ResetSetting");
    driver.choose(ListDriver::OK);
    EXPECT_EQ(stored(), DEFAULTS);
    EXPECT_EQ(shown(), DEFAULTS);
    // The defaults must also reach the sound manager; restoring only the store would leave sounds
    // at half volume.
    EXPECT_DOUBLE_EQ(masterVolume(), 1);

    changeEverything();
    EXPECT_EQ(stored(), CHANGED) << "the rebuilt controls work too";
}

TEST_F(SettingScreenTest, EachHelpIconExplainsItsOwnSwitch) {
    for (const auto& [key, opening] : {std::pair{"auDAfRiChi", "リーチ後、"}, {"nakiSkip", "ポン、チー、"}}) {
        const Rect icon = driver.reach<HelpIcon>(key).globalBounds();
        // Six units beyond the icon's right edge still count as a touch on it.
        tap({icon.right() + 6, icon.centre().y});
        const auto callouts = findAll<Callout>(*app.scene());
        ASSERT_EQ(callouts.size(), 1U);
        EXPECT_THAT(callouts[0]->text(), StartsWith(opening));
        // Tapping the callout's own text is enough to close it.
        driver.choose(callouts[0]->text());
        EXPECT_THAT(driver.overlays(), IsEmpty());
    }
    // None of the taps around the icons has flipped a switch by mistake.
    EXPECT_EQ(stored(), DEFAULTS);
}

TEST_F(SettingScreenTest, WhateverIsOpenSurvivesAResizeAndGoesWithTheScene) {
    const std::function<void()> openers[] = {
        [&] { driver.press("ResetSetting"); },
        [&] { driver.press("gm"); },
        [&] { tap(driver.reach<HelpIcon>("nakiSkip")); },
    };
    int height = 600;
    for (const auto& openOverlay : openers) {
        openOverlay();
        // The height grows to 650, 700 and 750 in turn, so no resize is to the size the app
        // already has.
        app.resize(400, height += 50);
        advanceSeconds(0.3);
        ASSERT_EQ(driver.overlays().size(), 1U);
        EXPECT_EQ(driver.overlays()[0]->area().height, Display::i().stage().stageHeight());
        const auto watched = driver.overlays()[0]->weak_from_this();

        app.pressBack();
        app.settle();
        // The overlay was left open on purpose: leaving the scene has to release it too.
        EXPECT_TRUE(watched.expired());
        driver.open("設 定");
    }
}

}  // namespace
}  // namespace tilvane::test
