/*
 * Plays sounds through a SoundManager on a fake audio device and checks loading, volume, pausing
 * and stopping. The fake keeps each playback in the order it was started, even after it has ended,
 * so a test can compare the states of all of them at once. The master volume is read from a
 * settings file in the key-value store.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "base/KeyValueStore.h"
#include "platform/device/Capabilities.h"
#include "shell/sound/SoundManager.h"
#include "support/DebugLog.h"
#include "support/TestFolders.h"
#include "support/screen/FakeAudio.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using enum FakeAudio::State;

class SoundManagerTest : public testing::Test {
protected:
    std::vector<FakeAudio::State> states() const {
        std::vector<FakeAudio::State> all;
        for (const auto& playback : audio.played) all.push_back(playback->state);
        return all;
    }

    // Members are built in this order, so the assets, the stores and the audio device exist before
    // the manager and outlive it.
    Capabilities device{{.assetDir = assetDir()}};
    KeyValueStore stores;
    FakeAudio audio;
    SoundManager sound;
};

TEST_F(SoundManagerTest, EverySoundShipsAndIsLoadedOnce) {
    using namespace sounds;
    const Sound ALL[] = {SILENT, CLICK, TILE, KYOKU_START, KYOKU_END, PON, CHI, KAN, RON, TSUMO, RICHI};
    for (int time = 0; time < 2; ++time) {
        for (const Sound& each : ALL) sound.play(each);
        sound.play({"missing.mp3"});
    }
    // The missing file adds one load but no playback. It too is tried only once, although it is
    // asked for in both rounds.
    EXPECT_EQ(audio.loaded.size(), std::size(ALL) + 1);
    EXPECT_EQ(audio.played.size(), 2 * std::size(ALL));
}

TEST_F(SoundManagerTest, TheVolumeIsSettledWhenASoundStarts) {
    sound.setMasterVolume(0.5);
    sound.setMute(true);
    sound.play(sounds::CLICK);
    sound.setMute(false);
    sound.play(sounds::CLICK);
    // Unmuting does not reach a sound that has already started: the first click stays at 0. The
    // second gets half of the click's own volume of 0.8.
    EXPECT_EQ(audio.played[0]->volume, 0);
    EXPECT_DOUBLE_EQ(audio.played[1]->volume, 0.4);
}

TEST_F(SoundManagerTest, TheMasterVolumeComesFromTheStoredSetting) {
    // The stored number is a percentage, held between 0 and 100 and divided by 100. A number that
    // does not fit 32 bits is not limited but counts as unreadable, so -2147483648 gives 0 while
    // the next lower one gives 1.
    const std::pair<const char*, double> CASES[] = {
        {R"({"mDic": {"seVol": 40}})", 0.4},
        {R"({"mDic": {"seVol": 0}})", 0},
        {R"({"mDic": {"seVol": 1}})", 0.01},
        {R"({"mDic": {"seVol": 99}})", 0.99},
        {R"({"mDic": {"seVol": 100}})", 1},
        {R"({"mDic": {"seVol": 101}})", 1},
        {R"({"mDic": {"seVol": 900}})", 1},
        {R"({"mDic": {"seVol": 2147483647}})", 1},
        {R"({"mDic": {"seVol": -1}})", 0},
        {R"({"mDic": {"seVol": -2147483648}})", 0},
        // What the settings store cannot read counts as the default, for the screen and the sound alike.
        {R"({"mDic": {"seVol": -2147483649}})", 1},
        {R"({"mDic": {"seVol": 50.5}})", 1},
        {R"({"mDic": {"seVol": "50"}})", 1},
        {R"({"mDic": {"gSpeed": 50}})", 1},
        {R"({"mDic": [50]})", 1},
        {"{}", 1},
    };
    for (const auto& [text, volume] : CASES) {
        const TempFolder folder;
        // The stream is a temporary, so the file is written and closed before the store reads it
        // on the next line.
        std::ofstream(folder.path() / "Setting.json") << text;
        const KeyValueStore stored = storesIn(folder.path());
        SoundManager().play(sounds::TILE);
        EXPECT_DOUBLE_EQ(audio.played.back()->volume, volume) << text;
    }
}

// Clicks are outside the group that these calls act on by default, so a button can still be heard
// while the game is paused. Passing nullopt lifts that limit and stops the click too.
TEST_F(SoundManagerTest, PausingAndStoppingTheGameLeavesClicksAlone) {
    for (const Sound& each : {sounds::PON, sounds::CLICK, sounds::TILE}) sound.play(each);
    sound.pauseAll();
    EXPECT_THAT(states(), ElementsAre(Paused, Playing, Paused));
    sound.resumeAll();
    EXPECT_THAT(states(), ElementsAre(Playing, Playing, Playing));
    sound.stopAll();
    EXPECT_THAT(states(), ElementsAre(Stopped, Playing, Stopped));
    sound.stopAll(std::nullopt);
    EXPECT_THAT(states(), ElementsAre(Stopped, Stopped, Stopped));
}

TEST_F(SoundManagerTest, ASoundThatHasEndedIsForgotten) {
    const DebugLog debug;
    sound.play(sounds::PON);
    audio.endAll();
    sound.play(sounds::CLICK);
    sound.stopAll();
    // Only the click is still held, so the count is 1, although this call leaves the click
    // playing.
    EXPECT_THAT(debug.lines, ElementsAre("[SoundManager] stopAll: 1"));
}

// The second pause stops PON, which was still waiting from the first, and holds CHI instead.
// Resuming therefore brings back CHI alone.
TEST_F(SoundManagerTest, ASecondPauseDropsTheSoundsOfTheFirst) {
    sound.play(sounds::PON);
    sound.pauseAll();
    sound.play(sounds::CHI);
    sound.pauseAll();
    sound.resumeAll();
    EXPECT_THAT(states(), ElementsAre(Stopped, Playing));
}

}  // namespace
}  // namespace tilvane::test
