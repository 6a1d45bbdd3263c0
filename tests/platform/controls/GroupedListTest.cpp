/*
 * Exercises the scrolling of GroupedList and how it shares touches with the controls in its rows.
 * Each test fills the list through the fixture, then drags, taps or turns the wheel and reads the
 * scroll offset, which grows as the content moves up. Time is advanced by hand, so coasting and
 * springing back can be watched frame by frame or left to finish.
 */
#include <algorithm>

#include "KitFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleSwitch.h"

namespace tilvane::test {
namespace {

using namespace controls;
using GroupedListTest = KitFixture;

constexpr Point ON_A_LABEL{60, 400};

// The y axis points down, so a negative distance gives a point further up.
Point below(Point point, double distance) {
    return {point.x, point.y + distance};
}

TEST_F(GroupedListTest, FollowsTheFingerAndStaysWhenTheFingerRestedFirst) {
    fill({});
    touch(TouchPhase::Began, ON_A_LABEL);
    advanceFrames();
    // The first SLOP units only tell a drag from a tap and do not scroll, so 100 more give an
    // offset of exactly 100.
    touch(TouchPhase::Moved, below(ON_A_LABEL, -100 - Drag::SLOP));
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 100);

    // The pause before lifting lets the finger's speed fade, so the list must not coast.
    advanceSeconds(0.3);
    touch(TouchPhase::Ended, below(ON_A_LABEL, -100 - Drag::SLOP));
    EXPECT_FALSE(list->isMoving());
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 100);
}

TEST_F(GroupedListTest, CoastsAfterAFlickAndComesToRest) {
    fill({});
    drag(ON_A_LABEL, below(ON_A_LABEL, -150));
    const double released = list->scrollOffset();
    advanceSeconds(4);
    EXPECT_GT(list->scrollOffset(), released + 200);
    // It must stop by friction, short of the end, or the test would only show the list being held
    // there.
    EXPECT_LT(list->scrollOffset(), list->maxScrollOffset());
    EXPECT_FALSE(list->isMoving());
}

TEST_F(GroupedListTest, StretchesPastBothEndsAndSpringsBack) {
    fill({}, 15);
    drag({60, 100}, {60, 300});
    // The finger moves 200 units past the top, but the list yields by less than half of that.
    EXPECT_LT(list->scrollOffset(), -40);
    EXPECT_GT(list->scrollOffset(), -100);
    advanceSeconds(1);
    EXPECT_EQ(list->scrollOffset(), 0);

    drag(ON_A_LABEL, below(ON_A_LABEL, -150), 3);
    // The list must still be short of its end on release, so that coasting carries it over.
    ASSERT_LT(list->scrollOffset(), list->maxScrollOffset());
    double furthest = 0;
    for (int frame = 0; frame < 45; ++frame) {
        advanceFrames();
        // The overshoot is gone by the last frame, so the furthest offset has to be caught on the
        // way.
        furthest = std::max(furthest, list->scrollOffset());
    }
    EXPECT_GT(furthest, list->maxScrollOffset() + 10);
    EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
    EXPECT_FALSE(list->isMoving());
}

TEST_F(GroupedListTest, TheWheelScrollsWithinTheEndsAndOnlyRowsInSightAreShown) {
    fill({});
    const auto& rows = list->data()[0].rows;
    // Rows out of sight stay in the data but are invisible; of 40 rows, 10 show at this height.
    const auto shown = [&rows] { return std::ranges::count_if(rows, &DisplayObject::isVisible); };
    screen.display.wheel(ON_A_LABEL, 3);
    EXPECT_EQ(list->scrollOffset(), 0);
    EXPECT_EQ(shown(), 10);

    screen.display.wheel(ON_A_LABEL, -1000);
    EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
    EXPECT_EQ(shown(), 10);
    EXPECT_TRUE(rows.back()->isVisible());

    screen.resize(320, 900);
    // A taller stage lowers the largest offset, and a list at its end has to follow it.
    EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
    EXPECT_EQ(shown(), 20);
}

TEST_F(GroupedListTest, AVerticalDragFromAnyControlScrollsAndWorksNothing) {
    const auto button = std::make_shared<Button>("Go");
    const auto slider = std::make_shared<Slider>(Slider::Range{}, 20);
    const auto toggle = std::make_shared<ToggleSwitch>(false);
    int worked = 0;
    listeners += button->triggered.connect([&] { ++worked; });
    listeners += slider->changed.connect([&](int) { ++worked; });
    listeners += slider->released.connect([&] { ++worked; });
    listeners += toggle->changed.connect([&](bool) { ++worked; });
    fill({button, slider, toggle});

    for (const DisplayObject* control :
         std::initializer_list<DisplayObject*>{button.get(), slider.get(), toggle.get()}) {
        // The control moves with the finger, so the finger is still on it when it lifts.
        const Point start = centreOf(*control);
        drag(start, {start.x + 8, start.y - 20});
        EXPECT_GT(list->scrollOffset(), 10);
        // A turn far beyond the top brings the list back to its start, so the next control is
        // tried from the same place.
        screen.display.wheel(ON_A_LABEL, 100);
    }
    EXPECT_EQ(worked, 0);
}

TEST_F(GroupedListTest, AControlTakesNoTapUnderTheHeaderOrWhileTheListRushes) {
    const auto toggle = std::make_shared<ToggleSwitch>(false);
    fill({toggle});
    // A short flick leaves the list coasting. The tap that follows stops it and does not reach the
    // switch.
    drag(ON_A_LABEL, below(ON_A_LABEL, -20), 2);
    tap(*toggle);
    EXPECT_FALSE(list->isMoving());
    EXPECT_FALSE(toggle->isSelected());

    screen.display.wheel(ON_A_LABEL, -0.7);
    // Makes sure that the switch's centre really lies under the header, as the next tap would
    // otherwise prove nothing.
    ASSERT_LT(centreOf(*toggle).y, Header::HEIGHT);
    tap(*toggle);
    EXPECT_FALSE(toggle->isSelected());

    screen.display.wheel(ON_A_LABEL, 100);
    // The same switch takes a tap once it is at rest and in view, so the refusals above came from
    // speed and place.
    tap(*toggle);
    EXPECT_TRUE(toggle->isSelected());
}

TEST_F(GroupedListTest, AButtonMayRebuildTheListThatHoldsIt) {
    auto button = std::make_shared<Button>("Reset");
    listeners += button->triggered.connect([this] { fill({}, 30); });
    fill({button});
    const std::weak_ptr<Button> watched = button;
    const Point spot = centreOf(*button);
    // Drops the test's own reference, so only the list keeps the button alive. Its handler then
    // replaces the row that holds it while the signal is still being sent.
    button.reset();

    tap(spot);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(list->data()[0].rows.size(), 30U);
    drag(ON_A_LABEL, below(ON_A_LABEL, -50));
    EXPECT_GT(list->scrollOffset(), 0);
}

TEST_F(GroupedListTest, ALongLabelNeverRunsUnderItsControl) {
    for (const double controlWidth : {50.0, 140.0, 260.0}) {
        SCOPED_TRACE(controlWidth);
        const auto icon = std::make_shared<Quad>(24, 24, 0);
        const auto row = std::make_shared<ListRow>("Discard every drawn tile automatically after riichi",
                                                   std::make_shared<Quad>(controlWidth, 30, 0), icon);
        list->setData({{.rows = {row}}});

        const Rect parts[] = {row->label().bounds(), icon->bounds(), row->control().bounds()};
        for (const Rect& part : parts) {
            // A part whose overlap with the row has the same area as the part itself lies wholly
            // inside the row.
            EXPECT_NEAR(part.intersection(row->area()).width * part.intersection(row->area()).height,
                        part.width * part.height, 1e-6);
            // The address comparison skips a part paired with itself, which would always overlap.
            for (const Rect& other : parts) EXPECT_TRUE(&part == &other || part.intersection(other).isEmpty());
        }
    }
}

}  // namespace
}  // namespace tilvane::test
