/*
 * Drives the button, slider, switch and screen navigator by simulated touches and checks the
 * signals they send, the colours they show and where they stand. The first three sit in rows of
 * the fixture's list, so their touches also pass through a scrolling parent; the navigator
 * replaces the panel as the drawers' content.
 */
#include <gmock/gmock.h>

#include "KitFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleSwitch.h"

namespace tilvane::test {
namespace {

using namespace controls;
using ::testing::ElementsAre;
using ControlsTest = KitFixture;

TEST_F(ControlsTest, AButtonLooksPressedAndActsOnlyWhenReleasedNearItself) {
    const auto button = std::make_shared<Button>("Go");
    int presses = 0;
    listeners += button->triggered.connect([&] { ++presses; });
    fill({button});
    const Rect bounds = button->globalBounds();
    const Point face{bounds.x + 5, bounds.centre().y};

    touch(TouchPhase::Began, face);
    EXPECT_EQ(colorAt(face), Button::TINTED.pressedFace);
    // 80 units to the left is too far from the button: it looks released while the finger is still
    // down, and lifting there triggers nothing.
    touch(TouchPhase::Moved, {face.x - 80, face.y});
    EXPECT_EQ(colorAt(face), Button::TINTED.face);
    touch(TouchPhase::Ended, {face.x - 80, face.y});

    touch(TouchPhase::Began, face);
    screen.display.cancelTouch();
    EXPECT_EQ(colorAt(face), Button::TINTED.face);
    EXPECT_EQ(presses, 0);

    // 4 units above the top edge still counts as a press.
    tap({face.x, bounds.y - 4});
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, ASliderReportsEachStepOfADragAndPagesOnATap) {
    const auto slider = std::make_shared<Slider>(Slider::Range{90, 300, 10}, 200);
    std::vector<int> values;
    int releases = 0;
    listeners += slider->changed.connect([&](int value) { values.push_back(value); });
    listeners += slider->released.connect([&] { ++releases; });
    fill({slider});
    const auto at = [&](int value) { return slider->localToGlobal(slider->thumbCentre(value)); };

    // Gripped off centre, the thumb keeps its distance from the finger.
    drag(at(210), at(150), 3);
    // The grip at 210 is 10 above the value of 200, and that gap stays. Three moves of 20 bring
    // the finger to 190, 170 and 150, hence these values.
    EXPECT_THAT(values, ElementsAre(180, 160, 140));
    tap(at(290));
    // A tap on the track moves one step of 10 towards the finger, not all the way to 290.
    EXPECT_EQ(slider->value(), 150);
    tap(at(150));
    EXPECT_EQ(slider->value(), 150);
    // The drag and both taps each report a release, even the tap that changed nothing.
    EXPECT_EQ(releases, 3);

    // Once it slides, the finger may wander off the row without scrolling the list.
    touch(TouchPhase::Began, at(150));
    touch(TouchPhase::Moved, at(200));
    touch(TouchPhase::Moved, {1000, 400});
    // A finger beyond the end of the track gives the top of the range.
    EXPECT_EQ(slider->value(), 300);
    EXPECT_EQ(list->scrollOffset(), 0);
    screen.display.cancelTouch();
    // A cancelled touch also ends with a release.
    EXPECT_EQ(releases, 4);

    EXPECT_EQ(Slider({90, 300}, -5).value(), 90);
}

TEST_F(ControlsTest, ASwitchFlipsOnATapAndFollowsADrag) {
    const auto toggle = std::make_shared<ToggleSwitch>(false);
    std::vector<bool> states;
    listeners += toggle->changed.connect([&](bool on) { states.push_back(on); });
    fill({toggle});
    const Point middle = centreOf(*toggle);
    const Point leftEnd{toggle->globalBounds().x + 8, middle.y};

    tap(middle);
    advanceSeconds(0.3);
    EXPECT_EQ(colorAt(leftEnd), theme::ACCENT);
    // The switch is already on, so dragging it right reports nothing and only the drag left adds a
    // state.
    drag(middle, {middle.x + 30, middle.y});
    drag(middle, {middle.x - 30, middle.y});
    advanceSeconds(0.3);
    EXPECT_EQ(colorAt(leftEnd), theme::WHITE);
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(ControlsTest, TheNavigatorSlidesOnwardsFromTheRightAndBackFromTheLeft) {
    const auto navigator = std::make_shared<ScreenNavigator>();
    const auto first = std::make_shared<PanelScreen>();
    const auto second = std::make_shared<PanelScreen>();
    navigator->addScreen("first", first);
    navigator->addScreen("second", second);
    drawers->setContent(navigator);

    navigator->showScreen("first");
    // An unknown name is ignored and leaves the first screen in place.
    navigator->showScreen("unknown");
    EXPECT_EQ(first->bounds(), (Rect{0, 0, 320, 480}));

    navigator->showScreen("second");
    advanceFrames(3);
    EXPECT_GT(second->x(), 0);
    // The outgoing screen stays exactly one stage width to the left of the incoming one.
    EXPECT_NEAR(first->x(), second->x() - 320, 1e-9);

    navigator->showScreen("first");
    advanceFrames(3);
    EXPECT_LT(first->x(), 0);
    EXPECT_FALSE(navigator->isTouchable());
    advanceSeconds(ScreenNavigator::SLIDE_SECONDS);
    EXPECT_EQ(first->x(), 0);
    // When the slide ends the old screen leaves the navigator, which takes touches again.
    EXPECT_THAT(navigator->children(), ElementsAre(first));
    EXPECT_TRUE(navigator->isTouchable());
}

}  // namespace
}  // namespace tilvane::test
