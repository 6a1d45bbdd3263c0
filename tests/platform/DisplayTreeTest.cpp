/*
 * Exercises the display tree without looking at pixels: geometry, stage membership, and the way
 * touches and keys find their listeners. The fixture puts a button in a panel on the stage and
 * writes each touch an object hears into one log, so a test can compare the whole route of a
 * touch, in order, as a string. Reading the log with heard() also empties it, and tests use that
 * to discard the beginning of a touch they don't care about.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "support/screen/TestScreen.h"

namespace tilvane::test {
namespace {

class DisplayTreeTest : public testing::Test, public TestScreen {
protected:
    DisplayTreeTest() : TestScreen(640, 960) {
        panel->setPosition({100, 100});
        listen(*button, "button");
        listen(*panel, "panel");
        listen(stage, "stage");
    }

    // Writes "button:B " for Began, and M, E and C for the other phases.
    void listen(DisplayObject& object, const std::string& name) {
        // The phase's number picks the letter, so this relies on the order Began, Moved, Ended,
        // Cancelled.
        listeners += object.touched.connect(
            [this, name](TouchEvent& event) { log += name + ':' + "BMEC"[static_cast<int>(event.phase)] + ' '; });
    }

    std::string heard() { return std::exchange(log, ""); }

    // The panel stands at (100, 100) and the button is 40 by 20, so this is the button's local
    // point (10, 10).
    static constexpr Point ON_BUTTON{110, 110};
    std::shared_ptr<Container> panel = stage.emplaceChild<Container>();
    std::shared_ptr<Quad> button = panel->emplaceChild<Quad>(40, 20, 0xFF0000);
    std::string log;
    Connections listeners;
};

TEST_F(DisplayTreeTest, BoundsAndCoordinatesFollowPivotScaleAndRotation) {
    button->setPivot({20, 10});
    button->setScale(2, 1);
    button->setRotation(std::numbers::pi / 2);
    // Around the pivot the doubled width reaches 40 either way and the height 10. The quarter turn
    // swaps them, giving x from -10 to 10 and y from -40 to 40.
    EXPECT_EQ(button->bounds(), (Rect{-10, -40, 20, 80}));
    EXPECT_EQ(button->globalBounds(), (Rect{90, 60, 20, 80}));
    // The corner is (-20, -10) from the pivot, (-40, -10) when scaled and (10, -40) when turned;
    // the panel adds (100, 100).
    EXPECT_EQ(button->localToGlobal({0, 0}), (Point{110, 60}));
    EXPECT_EQ(button->globalToLocal({90, 140}), (Point{40, 20}));

    panel->emplaceChild<Container>()->setPosition({500, 500});
    panel->emplaceChild<Quad>(30, 5, 0)->setVisible(false);
    // The invisible quad widens the right edge from 10 to 30, while the empty container at (500,
    // 500) adds nothing.
    EXPECT_EQ(panel->localBounds(), (Rect{-10, -40, 40, 80})) << "invisible children count, empty ones do not";
    panel->setClipRect(Rect{0, 0, 100, 10});
    EXPECT_EQ(panel->localBounds(), (Rect{0, 0, 30, 10}));
}

TEST_F(DisplayTreeTest, TellsASubtreeOnlyWhenItsStageChanges) {
    // Notes a plus when it gains a stage and a minus when it loses one.
    struct Watcher : Container {
        void onStageChanged() override { seen += stage() ? '+' : '-'; }
        std::string seen;
    };
    auto branch = std::make_shared<Container>();
    const auto watcher = branch->emplaceChild<Watcher>();
    panel->addChild(branch);
    // Adding a child again moves it within its parent, and below it moves to another parent on the
    // same stage. Neither may look like leaving.
    panel->addChildAt(branch, 0);
    EXPECT_EQ(panel->children().front(), branch);
    stage.addChild(branch);
    EXPECT_EQ(panel->children().size(), 1U);
    stage.removeChildren();
    EXPECT_EQ(watcher->seen, "+-");
    // Only this variable still owned the branch, so the watcher outlives its parent and must not
    // keep a dangling pointer to it.
    branch.reset();
    EXPECT_EQ(watcher->parent(), nullptr);
}

TEST_F(DisplayTreeTest, ATouchBubblesFromWhereItBeganUntilItIsStopped) {
    Point last;
    listeners += panel->touched.connect([&](TouchEvent& event) {
        EXPECT_EQ(&event.target, button.get());
        last = event.global;
        // Stops the event at the panel, which is why the stage hears no M below.
        if (event.phase == TouchPhase::Moved) event.stop();
    });
    drag(ON_BUTTON, {10, 400}, 1);
    // The finger ends far from the button, yet the button stays the target for the whole touch.
    EXPECT_EQ(heard(), "button:B panel:B stage:B button:M panel:M button:E panel:E stage:E ");
    EXPECT_EQ(last, (Point{10, 400}));
    touch(TouchPhase::Moved, ON_BUTTON);
    EXPECT_EQ(heard(), "") << "no finger is down";
}

TEST_F(DisplayTreeTest, FindsTheTarget) {
    // The group is added after the button and its cover has the button's size, so the cover wins
    // unless the arrangement prevents it. The first name in the log is the target.
    const struct {
        const char* name;
        std::function<void(Container& group, Quad& cover)> arrange;
        std::string first;
    } cases[] = {
        {"frontmost", [](Container&, Quad&) {}, "cover"},
        {"transparent", [](Container&, Quad& cover) { cover.setAlpha(0); }, "cover"},
        {"group", [](Container& group, Quad&) { group.setTouchGroup(true); }, "group"},
        {"invisible", [](Container& group, Quad&) { group.setVisible(false); }, "button"},
        {"untouchable", [](Container& group, Quad&) { group.setTouchable(false); }, "button"},
        {"clipped",
         [](Container& group, Quad&) {
             // The touch is at (10, 10) in the group, outside this clip.
             group.setClipRect(Rect{0, 0, 5, 5});
         },
         "button"},
        {"flattened", [](Container&, Quad& cover) { cover.setScale(0); }, "button"},
    };
    for (const auto& test : cases) {
        const auto group = panel->emplaceChild<Container>();
        const auto cover = group->emplaceChild<Quad>(40, 20, 0);
        listen(*group, "group");
        listen(*cover, "cover");
        test.arrange(*group, *cover);
        tap(ON_BUTTON);
        EXPECT_EQ(heard().substr(0, test.first.size()), test.first) << test.name;
        // Otherwise this group would lie over the button in the next case.
        group->removeFromParent();
    }
}

TEST_F(DisplayTreeTest, OverlaysComeFirstAndTheViewportLimitsTheStage) {
    stage.setViewport({0, 40, 640, 820}, 320, 410);
    const auto overlay = display.nativeStage().emplaceChild<Quad>(225, 300, 0);
    listen(*overlay, "overlay");
    // Two pixels to a unit and 40 down put this at pixel (220, 260), inside the overlay.
    tap(ON_BUTTON);
    EXPECT_EQ(heard(), "overlay:B overlay:E ");
    tap({300, 400});
    EXPECT_EQ(heard(), "stage:B stage:E ");
    // Pixel row 40 + 420 * 2 = 880 is on the screen, but the viewport ends at 860.
    tap({300, 420});
    EXPECT_EQ(heard(), "");

    display.resize(640, 800);
    // The same point was heard before; its pixel row 840 now lies below the screen's 800.
    tap({300, 400});
    EXPECT_EQ(heard(), "") << "the part of the viewport that is off the screen";
}

TEST_F(DisplayTreeTest, AListenerMayDestroyItsObjectAndItsAncestors) {
    const std::weak_ptr<Quad> watched = button;
    listeners += button->touched.connect([&](TouchEvent& event) {
        button.reset();
        // Drops the last references held outside the dispatch. The target must still be usable on
        // the next line, and the event must finish its way up.
        std::exchange(panel, nullptr)->removeFromParent();
        EXPECT_EQ(event.target.width(), 40);
    });
    tap(ON_BUTTON);
    // The cancellation reaches the stage alone, since the button and the panel are gone by then.
    EXPECT_EQ(heard(), "button:B panel:B stage:B stage:C ");
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTreeTest, ATouchThatMustNotActIsCancelledOnce) {
    // Removal has to come last, because nothing puts the panel back for another round.
    const std::function<void()> interruptions[] = {
        [&] { display.cancelTouch(); },
        [&] { panel->setTouchable(false); },
        [&] { panel->removeFromParent(); },
    };
    for (const auto& interrupt : interruptions) {
        panel->setTouchable(true);
        touch(TouchPhase::Began, ON_BUTTON);
        heard();
        interrupt();
        touch(TouchPhase::Moved, ON_BUTTON);
        touch(TouchPhase::Ended, ON_BUTTON);
        // Here the removed panel and its button are still alive, so they hear the cancellation
        // too.
        EXPECT_EQ(heard(), "button:C panel:C stage:C ");
    }
}

TEST_F(DisplayTreeTest, AScrollerTakesTheRestOfATouch) {
    listeners += panel->touched.connect([&](TouchEvent& event) {
        if (event.phase == TouchPhase::Moved) display.claimTouch(*panel);
    });
    touch(TouchPhase::Began, ON_BUTTON);
    heard();
    touch(TouchPhase::Moved, ON_BUTTON);
    // The panel owns the touch by now, so losing the button does not cancel it.
    button->removeFromParent();
    touch(TouchPhase::Ended, ON_BUTTON);
    // The button is cancelled in the middle of the move, before the stage hears of it, and the end
    // goes to the panel and upwards.
    EXPECT_EQ(heard(), "button:M panel:M button:C stage:M panel:E stage:E ");
}

TEST_F(DisplayTreeTest, EscapeIsTheBackKeyUnlessAnOverlayTakesIt) {
    std::vector<int> keys;
    listeners += stage.keyDown.connect([&](KeyEvent& event) { keys.push_back(event.keyCode); });
    // The answer tells whether a listener prevented the default, and here none did.
    EXPECT_FALSE(display.pressKey({key::ESCAPE}));
    listeners += display.nativeStage().keyDown.connect([](KeyEvent& event) { event.preventDefault(); });
    EXPECT_TRUE(display.pressKey({key::ESCAPE}));
    // One entry, from the first press: the second was taken by the overlay and did not reach the
    // stage.
    EXPECT_EQ(keys, std::vector{key::BACK});
}

}  // namespace
}  // namespace tilvane::test
