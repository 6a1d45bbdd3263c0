/*
 * Starts and ends the application inside the test process, and checks what shows while assets
 * load, what a damaged asset or store leads to, and that data outlives a relaunch. Tests that
 * watch the loading turn waitForMenu off and advance the frames themselves. A start can fail in
 * two ways: the TestApp constructor throws a DeploymentError, or the application runs and keeps a
 * text in failure().
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ads/MahjongAdConfig.h"
#include "app/startup/ProgressBar.h"
#include "base/DeploymentSettings.h"
#include "base/File.h"
#include "base/KeyValueStore.h"
#include "engine/store/Setting.h"
#include "platform/device/Lifecycle.h"
#include "screens/MenuScene.h"
#include "shell/popup/Popup.h"
#include "support/DebugLog.h"
#include "support/Impostors.h"
#include "support/Refusals.h"
#include "support/app/TestApp.h"
#include "support/screen/Search.h"

namespace tilvane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Optional;

// Null once the bar has left the stage. The stage owns it, so the tests look it up afresh after
// advancing frames instead of keeping the pointer.
const ProgressBar* findBar() {
    const auto bars = findAll<ProgressBar>(Display::i().stage());
    return bars.empty() ? nullptr : bars.front();
}

// A copy of the built assets, to be damaged.
struct OwnAssets : TempFolder {
    OwnAssets() { fs::copy(assetDir(), path(), fs::copy_options::recursive); }
};

TEST(StartUpTest, TheBarFillsAndOutstaysTheMenusArrival) {
    TestApp app({.height = 550, .device = Device::IPhone, .waitForMenu = false});
    ASSERT_NE(findBar(), nullptr);
    // 72.5 + 175 / 2 = 160, so the bar is centred on x = 160.
    EXPECT_EQ(findBar()->globalBounds(), (Rect{72.5, 326, 175, 20}));
    EXPECT_EQ(findBar()->ratio(), 0);
    advanceFrames();
    EXPECT_GT(findBar()->ratio(), 0);
    EXPECT_EQ(app.findText("スタート"), nullptr);
    // While loading, the app may ask for the band but must not yet fill it. Each also accepts an
    // empty list.
    EXPECT_THAT(app.native->calls.takeFunctions(), testing::Each("GetAdScreenRect"));

    ASSERT_TRUE(app.waitFor([&] { return app.findText("スタート") != nullptr; }));
    EXPECT_EQ(findBar()->ratio(), 1);
    const std::string rate = "RateExecute(" + MahjongAdConfig::ratedAppId() + ", 1, 5, 1, 0)";
    // The order is left open here, and other calls may come between.
    EXPECT_THAT(app.native->calls.take(), IsSupersetOf({rate, {"IVersionLoad(null)"}, {"ShowBanner(AdMob)"}}));

    // The bar is still there three frames after the menu's text was found, and gone two frames
    // later.
    advanceFrames(3);
    EXPECT_NE(app.scene<MenuScene>(), nullptr);
    EXPECT_NE(findBar(), nullptr);
    advanceFrames(2);
    EXPECT_EQ(findBar(), nullptr);
    EXPECT_EQ(app.application().failure(), std::nullopt);
}

TEST(StartUpTest, TheMenuWaitsForTheControlImagesToo) {
    const OwnAssets assets;
    // Twenty more images to load make the controls finish later than the rest. The bar is then
    // full while the menu is still to come, so a full bar does not mean that loading is over.
    for (int copy = 0; copy < 20; ++copy) {
        fs::copy(assetDir() / "images/controls/header-background-skin.png",
                 assets.path() / format("images/controls/{0}.png", copy));
    }
    TestApp app({.waitForMenu = false, .assets = assets.path()});
    advanceFrames(15);
    EXPECT_EQ(findBar()->ratio(), 1);
    EXPECT_EQ(app.findText("スタート"), nullptr);
    EXPECT_TRUE(app.waitFor([&] { return app.scene<MenuScene>() != nullptr; }));
}

TEST(StartUpTest, AnAssetThatCannotBeReadIsReportedAndNoSceneComes) {
    for (const char* file : {"atlas/pai.png", "atlas/mahjong.json", "images/controls/header-background-skin.png"}) {
        const OwnAssets assets;
        // Opening the stream empties the file first, so only this word is left in it.
        std::ofstream(assets.path() / file) << "damaged";
        TestApp app({.waitForMenu = false, .assets = assets.path()});
        advanceSeconds(2);
        EXPECT_THAT(app.application().failure(), Optional(HasSubstr(file)));
        EXPECT_EQ(app.scene(), nullptr);
    }
    // An empty folder fails earlier than a damaged asset: the constructor throws, and there is no
    // application to ask.
    const TempFolder empty;
    EXPECT_THROW(TestApp({.assets = empty.path()}), DeploymentError);
}

TEST(StartUpTest, AnInstalledFileThatIsNoFileIsTakenForADamagedOne) {
    // What the start comes to: the failure or the texts of the menu, which are empty without a catalogue.
    const auto outcome = [](const fs::path& assets) {
        // Every way a start can end becomes a string, so that two starts can be compared with ==.
        try {
            TestApp app({.language = "en", .waitForMenu = false, .assets = assets});
            advanceSeconds(2);
            if (const auto& failure = app.application().failure()) return *failure;
            return app.scene<MenuScene>() ? "the menu with " + join(app.texts(), "|") : "no menu";
        } catch (const DeploymentError&) {
            return std::string("no start");
        }
    };
    const char* files[] = {"atlas/pai.png", "atlas/mahjong.json", "images/controls/header-background-skin.png",
                           "locale/en.mo", "deployment.json"};
    for (const char* file : files) {
        const OwnAssets assets;
        std::ofstream(assets.path() / file) << "damaged";
        // The measure for both impostors. They are planted in the same folder, since a failure
        // text may hold the path.
        const std::string damaged = outcome(assets.path());
        for (const auto impostor : {Impostor::Fifo, Impostor::LinkToDevice}) {
            plant(impostor, assets.path() / file);
            // Opening a FIFO to read can block until a writer comes, so the start is run through
            // checkPromptly, and only its answer "held" passes.
            EXPECT_EQ(checkPromptly([&] { return outcome(assets.path()) == damaged; }), "held")
                << file << " as " << describe(impostor) << " rather than " << damaged;
        }
    }
}

// Every store of the game is read at the start. One that a later use is the first to open, and that cannot be read
// then, fails the application as an asset does, so that the program ends; it stays in memory, and its file is left.
TEST(StartUpTest, AStoreFirstOpenedLaterThatCannotBeReadFailsTheApplicationAndIsNeverWritten) {
    TestApp app;
    const fs::path file = app.dataDir() / "Later.json";
    const std::string kept = R"({"entry": 1})";
    replaceFile(file, kept);
    // "Too many open files" is the system's text for EMFILE, the error that is forced below.
    const std::string failure =
        file.string() + " cannot be read, so the game leaves it as it is and ends: open: Too many open files";
    // The block runs in a child process, so the refused opening and the exit do not reach this
    // one. The child exits with 0 only if the failure has this text, flush() reports success and a
    // second open("Later") still finds the 2 in memory.
    EXPECT_EXIT(
        {
            refuseOpeningToRead(EMFILE);
            LocalStore& store = KeyValueStore::i().open("Later");
            const auto failed = app.application().failure();
            store.data()["entry"] = 2;
            const bool isKeptInMemory = store.flush() && KeyValueStore::i().open("Later").data()["entry"] == 2;
            app.close();
            std::fputs(failed.value_or("no failure").c_str(), stderr);
            std::_Exit(failed == failure && isKeptInMemory ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Read by the parent, which can still open files: the 2 set by the child has not replaced the
    // 1.
    EXPECT_EQ(readFile(file), kept);
}

TEST(StartUpTest, SignInIsAskedAtTheStartAndAtEveryResize) {
    TestApp app({.device = Device::IPhone});
    // TestApp has already waited for the menu, so the one request is that of the start.
    EXPECT_EQ(app.gameCenter->signInRequests, 1);
    app.resize(375, 667);
    EXPECT_EQ(app.gameCenter->signInRequests, 2);
}

TEST(StartUpTest, AnimationsStandStillWhileTheAppIsInactive) {
    TestApp app;
    app.tapText("設 定");
    app.deactivate();
    // A second would be more than enough: once the app is active again, 0.35 seconds end the same
    // transition.
    advanceSeconds(1);
    EXPECT_TRUE(SceneManager::i().isTransitioning());

    app.activate();
    // Coming back plays a silent sound at volume 0, the last one in the list.
    EXPECT_EQ(app.audio.played.back()->name, "silent.mp3");
    EXPECT_EQ(app.audio.played.back()->volume, 0);
    advanceSeconds(0.35);
    EXPECT_FALSE(SceneManager::i().isTransitioning());
}

TEST(StartUpTest, AnInvocationsFirstArgumentIsLogged) {
    TestApp app;
    const DebugLog debug;
    // An empty list must be passed over without reading a first argument, and logs nothing.
    Lifecycle::i().invoked.emit({});
    Lifecycle::i().invoked.emit(std::vector<std::string>{"first", "second"});
    EXPECT_THAT(debug.lines, testing::ElementsAre("first"));
}

// The sanitizers judge this one.
TEST(StartUpTest, TheApplicationCanEndAtAnyMomentAndLeavesOnlyItsData) {
    TestApp app({.device = Device::IPhone, .waitForMenu = false});
    // Stored once, before any relaunch. The volume of 0.4 checked after each tap below shows that
    // the setting is read back every time.
    ASSERT_EQ(Setting::i().set("seVol", 50), SetResult::Done);
    // Ends the app after 0, 1, 2 and up to 5 frames, so the start is cut off at a different point
    // each time.
    for (int frames = 0; frames < 6; ++frames) {
        advanceFrames(frames);
        app.relaunch();
    }
    for (const char* entry : {"スタート", "成績", "設 定"}) {
        // The shorter wait ends the app soon after the tap, the longer one when the new scene has
        // had time to settle.
        for (const double seconds : {0.2, 1.0}) {
            advanceSeconds(0.5);
            app.tapText(entry);
            EXPECT_DOUBLE_EQ(app.audio.played.back()->volume, 0.4);
            advanceSeconds(seconds);
            std::make_shared<Popup>("title", "", Popup::Mode::Ok)->show(0.4, app.scene());
            // No end of this touch follows, so the app ends with a finger down and a popup still
            // coming in.
            touch(TouchPhase::Began, {160, 200});
            app.relaunch();
        }
    }
    app.quit();
    // Display is reached through a global lookup, which must find nothing once the app has quit.
    EXPECT_EQ(Display::find(), nullptr);
}

}  // namespace
}  // namespace tilvane::test
