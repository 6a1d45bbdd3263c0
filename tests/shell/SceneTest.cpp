/*
 * Drives the scene stack through a TestApp and checks the order in which scenes are hidden, shown,
 * disposed and destroyed. A Probe scene writes each such call into a log owned by the fixture, and
 * the tests tap its items, press the back key or send app events, let time pass and compare the
 * log. take() empties the log, so each comparison covers what happened since the previous one.
 * Later tests cover popups that belong to a scene, and the web page that hides a scene on an
 * iPhone.
 */
#include <gmock/gmock.h>

#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "shell/popup/PopupStack.h"
#include "shell/scene/SceneManager.h"
#include "shell/scene/SceneRegistry.h"
#include "support/DebugLog.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Log = std::vector<std::string>;

// Writes down all that happens to it, under the name it was given as its parameter.
class Probe : public SceneBase {
public:
    Probe(const std::string& label, Log& log) : mLog(log) { setName(label); }
    // The body runs before the base class is torn down, so name() is still usable here.
    ~Probe() override { note("destroyed"); }

    void onShow() override { note("show"); }
    void onHide() override { note("hide"); }
    void onSceneChanging() override { note("changing"); }

protected:
    // The rows differ on purpose: one names a picture that does not exist, one has text but no
    // action, one is scaled, and one has an action that the scene takes over itself. Positions are
    // given for a stage 480 high.
    std::vector<SceneMCParam> newSceneMCParams() const override {
        using enum SceneAction;
        const SceneId next = SceneId::Game;
        return {
            {.name = "bgMC", .pivotX = 0, .pivotY = 0},
            {.name = "missingMC", .action = Help},
            {.name = "label", .text = "label", .x = 160, .y = 40},
            {.name = "push",
             .text = "push",
             .x = 160,
             .y = 120,
             .action = PushScene,
             .nextScene = next,
             .sceneParam = "B"},
            {.name = "replace",
             .text = "replace",
             .x = 160,
             .y = 180,
             .action = ReplaceScene,
             .nextScene = next,
             .sceneParam = "C"},
            {.name = "taken",
             .text = "taken",
             .x = 160,
             .y = 240,
             .action = PushScene,
             .nextScene = next,
             .sound = std::nullopt,
             .isStopPropagation = true},
            {.name = "help", .text = "help", .x = 160, .y = 300, .action = Help},
            {.name = "discardButtonMC2", .x = 160, .y = 400, .scaleX = 0.5, .scaleY = 0.5},
        };
    }

    // Returning true means that the scene has dealt with the click, so the row's PushScene action
    // is not carried out.
    bool onChildClickCustom(const SceneMCParam& row) override { return row.name == "taken"; }
    void dispose() override { note("dispose"); }

private:
    void note(const std::string& what) { mLog.push_back(name() + " " + what); }

    Log& mLog;
};

// Starts on the scene "A", which has replaced the menu.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(Device device = Device::Desktop) : app({.device = device}) {
        // The scene parameter becomes the probe's name, so "B" or "C" in a row's sceneParam is the
        // label that later appears in the log.
        SceneRegistry::i().add(SceneId::Game,
                               [this](const auto& param) { return SceneBase::create<Probe>(param, log); });
        scene().replaceScene(SceneId::Game, "A");
        app.settle();
        // Drops the sounds of the start, so that heard() reports only what a test causes.
        app.audio.played.clear();
    }

    static SceneBase& scene() { return *SceneManager::i().currentScene(); }
    Log take() { return std::exchange(log, {}); }

    // Puts "B" on top of "A" and drops the log of doing so. The click sound of the tap stays
    // recorded, and a test that counts sounds has to include it.
    void push() {
        app.tapText("push");
        app.settle();
        take();
    }

    // Declared before app and therefore destroyed after it, because a probe that goes down with
    // the app still writes to this log.
    Log log;
    TestApp app;
};

TEST_F(SceneTest, ItemsAreBuiltFromTheTable) {
    EXPECT_EQ(scene().item("missingMC"), nullptr);
    // The pivot is the centre unless a row says otherwise: 80 by 30 around (160, 400) starts at
    // (120, 385).
    EXPECT_EQ(scene().item("discardButtonMC2")->bounds(), (Rect{120, 385, 80, 30}));
    EXPECT_FALSE(scene().item("label")->isTouchable());

    const auto button = scene().item("push");
    EXPECT_NEAR(button->bounds().centre().x, 160, 1e-9);
    touch(TouchPhase::Began, {160, 120});
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.2);
}

// The "taken" row has no sound and stops propagation, so its tap is silent and does not reach the
// scene's own listener. The "help" row has neither setting, and its tap does both.
TEST_F(SceneTest, ASceneMayTakeAClickAndARowMayKeepItQuiet) {
    int sceneTouches = 0;
    const Connection listener = scene().mouseDown.connect([&](const TouchEvent&) { ++sceneTouches; });
    app.tapText("taken");
    EXPECT_FALSE(SceneManager::i().isTransitioning());
    EXPECT_THAT(app.audio.heard(), IsEmpty());
    EXPECT_EQ(sceneTouches, 0);

    app.tapText("help");
    EXPECT_THAT(app.browser.opened, ElementsAre("https://example.com/"));
    EXPECT_THAT(app.audio.heard(), ElementsAre("kachi03.mp3"));
    EXPECT_EQ(sceneTouches, 1);
}

TEST_F(SceneTest, AReplaceFadesInAndThenDisposesTheOldScene) {
    app.tapText("replace");
    advanceSeconds(0.4);
    EXPECT_THAT(take(), ElementsAre("A changing"));
    const auto entering = SceneManager::i().rootSprite()->children().back();
    EXPECT_GT(entering->alpha(), 0);
    EXPECT_LT(entering->alpha(), 1);
    // This is where the "push" item lies. The tap falls in mid-transition and must have no effect,
    // which the log and the scene name below confirm.
    tap({160, 120});

    advanceSeconds(0.15);
    EXPECT_THAT(take(), ElementsAre("A dispose", "A destroyed"));
    EXPECT_EQ(scene().name(), "C");
    EXPECT_EQ(scene().alpha(), 1);

    // The key counts as handled although "C" is the bottom scene and there is nothing to go back
    // to.
    EXPECT_TRUE(app.pressBack());
    EXPECT_FALSE(SceneManager::i().isTransitioning());
}

TEST_F(SceneTest, APushCoversTheSceneAndTheBackKeyUncoversIt) {
    app.tapText("push");
    // The new scene starts one stage height down and slides up to 0.
    EXPECT_EQ(SceneManager::i().rootSprite()->children().back()->y(), 480);
    advanceSeconds(0.35);
    EXPECT_THAT(take(), ElementsAre("A hide"));
    EXPECT_EQ(scene().name(), "B");
    EXPECT_EQ(scene().y(), 0);

    EXPECT_TRUE(app.pressBack());
    advanceSeconds(0.35);
    // A popped scene is destroyed without a dispose note, whereas a replaced one gets both. The
    // scene underneath is shown after that.
    EXPECT_THAT(take(), ElementsAre("B destroyed", "A show"));
    EXPECT_THAT(app.audio.heard(), ElementsAre("kachi03.mp3", "kachi03.mp3"));
}

// While the first pop is running, a second back key, a pop and a push are all dropped. Two sounds
// are heard, from the tap in push() and the first back key, so the refused key is silent as well.
TEST_F(SceneTest, NothingStartsASecondTransition) {
    push();
    app.pressBack();
    advanceFrames(2);
    EXPECT_TRUE(app.pressBack());
    scene().popScene();
    scene().pushScene(SceneId::Game, "never made");
    advanceSeconds(1);
    EXPECT_THAT(take(), ElementsAre("B destroyed", "A show"));
    EXPECT_THAT(app.audio.heard(), ElementsAre("kachi03.mp3", "kachi03.mp3"));
}

// An exception from a factory is caught and logged, and the current scene is not even hidden.
TEST_F(SceneTest, ASceneThatCannotBeMadeLeavesTheStackAlone) {
    const DebugLog debug;
    SceneRegistry::i().add(SceneId::Score,
                           [](const auto&) -> std::shared_ptr<SceneBase> { throw std::runtime_error("broken"); });
    scene().pushScene(SceneId::Score);
    EXPECT_THAT(debug.lines, Contains("Common:getInstance:broken"));
    // A newly built registry takes the place of the one the fixture filled, so SceneId::Game is
    // unknown from here on.
    const SceneRegistry empty;
    scene().replaceScene(SceneId::Game);
    EXPECT_THAT(debug.lines.back(), StartsWith("Common:getInstance:no scene"));
    EXPECT_FALSE(SceneManager::i().isTransitioning());
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(SceneTest, OnlyTheTopSceneFollowsTheAppAndNotFromUnderTheStoreSheet) {
    push();
    app.deactivate();
    app.activate();
    EXPECT_THAT(take(), ElementsAre("B hide", "B show"));

    // The sheet and the app each hide the top scene, so "B hide" comes twice. Returning to the app
    // does not show it while the sheet is still up; that waits for onShow.
    SceneManager::i().onHide();
    app.deactivate();
    app.activate();
    EXPECT_THAT(take(), ElementsAre("B hide", "B hide"));
    SceneManager::i().onShow();
    EXPECT_THAT(take(), ElementsAre("B show"));
}

// "A" is already covered by the push, so coming back to the app must not send it a show, even
// though "B" had not fully arrived when the app was left.
TEST_F(SceneTest, LeavingTheAppInMidTransitionDoesNotWakeTheSceneBehind) {
    app.tapText("push");
    advanceFrames(2);
    app.deactivate();
    advanceSeconds(1);
    app.activate();
    app.settle();
    EXPECT_THAT(take(), ElementsAre("A hide"));
    EXPECT_EQ(scene().name(), "B");
}

// "B" arrives while the view is hidden and is told so at once. When it is popped, the show of "A"
// is held back until the manager itself is shown again.
TEST_F(SceneTest, ASceneThatArrivesOutOfViewIsHiddenUntilItCanBeSeen) {
    app.tapText("push");
    SceneManager::i().onHide();
    app.settle();
    EXPECT_THAT(take(), ElementsAre("A hide", "B hide"));

    app.pressBack();
    app.settle();
    EXPECT_THAT(take(), ElementsAre("B destroyed"));
    SceneManager::i().onShow();
    EXPECT_THAT(take(), ElementsAre("A show"));
}

TEST_F(SceneTest, AResizeStretchesEverySceneIncludingOneThatIsEntering) {
    const SceneBase& covered = scene();
    app.tapText("push");
    advanceFrames(2);
    // This size is lower than the 50-pixel ad band. The next one must still give exact positions,
    // so nothing may be scaled from what this one left behind.
    app.resize(320, 20);
    app.resize(640, 1250);
    app.settle();
    const SceneBase& entered = scene();
    for (const SceneBase* each : {&covered, &entered}) {
        // The stage becomes (1250 - 50) / 2 = 600 high, so an item at 120 of 480 moves to 150.
        // Only heights stretch; x stays at 160.
        EXPECT_NEAR(each->item("bgMC")->height(), 600, 1e-9);
        EXPECT_NEAR(each->item("push")->y(), 150, 1e-9);
        EXPECT_EQ(each->item("push")->x(), 160);
    }
}

TEST_F(SceneTest, ASceneTakesItsPopupsWithIt) {
    const auto onStage = std::make_shared<Popup>("on the stage", "");
    onStage->show(0.1);
    // Watches the popup without owning it, so that it can be seen to die with the scene once the
    // block below has let go of its pointer.
    std::weak_ptr<Popup> watched;
    {
        const auto covered = std::make_shared<Popup>("covered", "", Popup::Mode::Ok);
        covered->show(0.4, &scene().sceneMC());
        std::make_shared<Popup>("top", "", Popup::Mode::Ok)->show(0.4, &scene());
        watched = covered;
    }
    scene().replaceScene(SceneId::Game, "C");
    app.settle();
    EXPECT_TRUE(watched.expired());
    // The one left is the popup shown without a parent; it belongs to the stage and outlives the
    // scene.
    EXPECT_EQ(PopupStack::i().size(), 1);
    EXPECT_NE(app.findText("on the stage"), nullptr);
}

// Notes where it stands each time it is laid out: anything but the stack that moves it shows in the next note.
class Tracked : public Popup {
public:
    explicit Tracked(std::vector<double>& places) : Popup("tracked", ""), mPlaces(places) {}

protected:
    // Notes y before the base class runs, so each entry is the place left by the previous layout.
    void recalcLayout() override {
        mPlaces.push_back(y());
        Popup::recalcLayout();
    }

private:
    std::vector<double>& mPlaces;
};

TEST_F(SceneTest, APopupAmongTheItemsIsPlacedOnceOnAResizeAndOnlyByTheStack) {
    std::vector<double> places;
    const auto popup = std::make_shared<Tracked>(places);
    popup->show(0.4, &scene().sceneMC());
    app.resize(320, 750);
    // The popup stands at 0.4 of the height: 192 of 480, then 280 of 700. If the scene stretched
    // it like an item, the second note would already read 280, and a second layout would add a
    // third note.
    EXPECT_THAT(places, ElementsAre(0, 192));
    EXPECT_DOUBLE_EQ(popup->y(), 280);
}

class IPhoneSceneTest : public SceneTest {
protected:
    IPhoneSceneTest() : SceneTest(Device::IPhone) {}
};

// Two taps before the page opens count as one. The first open and close hide and show the scene;
// the second pair, with no new tap before it, changes nothing.
TEST_F(IPhoneSceneTest, TheHelpPageHidesTheSceneOnceWhileItIsOpen) {
    app.tapText("help");
    app.tapText("help");
    EXPECT_THAT(app.native->calls.takeFunctions(), Contains("OpenWebView"));
    EXPECT_THAT(app.browser.opened, IsEmpty());
    for (int time = 0; time < 2; ++time) {
        app.native->raise("onWebViewOpen");
        app.native->raise("onWebViewClose");
    }
    EXPECT_THAT(take(), ElementsAre("A hide", "A show"));
}

// The second tap comes while the first page is still open. The late close shows the scene, and the
// open that follows must hide it again, so that the last close has something to undo.
TEST_F(IPhoneSceneTest, ALateCloseOfTheLastPageDoesNotLeaveTheSceneHiddenAfterTheNext) {
    app.tapText("help");
    app.native->raise("onWebViewOpen");
    app.tapText("help");
    for (const char* event : {"onWebViewClose", "onWebViewOpen", "onWebViewClose"}) app.native->raise(event);
    EXPECT_THAT(take(), ElementsAre("A hide", "A show", "A hide", "A show"));
}

}  // namespace
}  // namespace tilvane::test
