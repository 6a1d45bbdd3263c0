/*
 * Checks the overlays that open above the panel: alerts, drop-downs and callouts. Tests open one,
 * touch it or resize the stage, let the closing animation run, and ask the fixture's overlay()
 * whether the last child of the drawers is still of that class. A null result there means it has
 * closed.
 */
#include <gmock/gmock.h>

#include "KitFixture.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Callout.h"
#include "platform/controls/DropDown.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/screen/Search.h"

namespace tilvane::test {
namespace {

using namespace controls;
using ::testing::ElementsAre;

constexpr const char* LONG_TEXT =
    "This text is a good deal longer than any line that fits across a phone, so it has to be broken in several places.";

class OverlayTest : public KitFixture {
protected:
    // Takes the first Plate found in the overlay as its visible body.
    Rect bodyOf(Overlay& shown) const { return findAll<Plate>(shown).front()->globalBounds(); }

    bool isOnStage(const Rect& bounds) const {
        return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= 320 && bounds.bottom() <= screen.stage.stageHeight();
    }

    DisplayObject& controlOfRow(std::size_t index) const { return list->data()[0].rows[index]->control(); }
};

TEST_F(OverlayTest, AnAlertTakesEveryTouchAndActsOnce) {
    const auto toggle = std::make_shared<ToggleSwitch>(false);
    fill({toggle});
    int accepted = 0;
    const std::vector<Alert::Choice> choices = {{"OK", [&] { ++accepted; }}, {"Cancel"}};
    // The test keeps no pointer to the alert, so once opened it lives only as long as the overlay
    // tree holds it.
    std::make_shared<Alert>("Notice", LONG_TEXT, choices)->open(*panel);

    tap(*toggle);
    drag({60, 460}, {60, 300});
    screen.display.wheel({60, 460}, -3);
    advanceSeconds(1);
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(list->scrollOffset(), 0);
    ASSERT_TRUE(overlay<Alert>());

    screen.resize(320, 120);
    // The body is shrunk by a millionth on each side to forgive rounding at the stage edges.
    EXPECT_TRUE(isOnStage(bodyOf(*overlay<Alert>()).inflated(-1e-6, -1e-6)));
    const Point ok = centreOf(*findAll<Button>(*overlay<Alert>()).front());
    tap(ok);
    // The second tap comes while the alert is closing and must not run the action again.
    tap(ok);
    advanceSeconds(0.3);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(overlay<Alert>());
}

TEST_F(OverlayTest, APickerReportsOnlyANewChoice) {
    const auto picker = std::make_shared<PickerList>(std::vector<std::string>{"One", "Two", "Three"}, 7);
    std::vector<int> choices;
    listeners += picker->changed.connect([&](int index) { choices.push_back(index); });
    fill({picker});
    // The starting index 7 is outside the three items, so the picker falls back to the first.
    EXPECT_EQ(picker->label(), "One");

    constexpr int BESIDE = -1;
    // Item 0 is already chosen and reports nothing, 2 is new, and a tap beside the list closes it
    // without a choice.
    for (const int item : {0, 2, BESIDE}) {
        tap(*picker);
        ASSERT_TRUE(overlay<DropDown>());
        tap(item == BESIDE ? Point{20, 400} : centreOf(*findAll<Button>(*overlay<DropDown>()).at(item)));
        advanceSeconds(0.3);
        EXPECT_FALSE(overlay<DropDown>());
    }
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_EQ(picker->label(), "Three");
}

TEST_F(OverlayTest, ACalloutStaysOnScreenClearOfItsOriginUntilItIsTouched) {
    fill({});
    // Rows 0 and 9 lie near the top and bottom of the view, so the bubble needs room on different
    // sides.
    for (const std::size_t row : {0, 9}) {
        std::make_shared<Callout>(LONG_TEXT)->open(controlOfRow(row));
        const Rect bubble = bodyOf(*overlay<Callout>());
        EXPECT_TRUE(isOnStage(bubble));
        EXPECT_TRUE(bubble.intersection(controlOfRow(row).globalBounds()).isEmpty());

        // Touching down is enough to close it. The finger is lifted only afterwards, so the next
        // round starts without a touch.
        touch(TouchPhase::Began, bubble.centre());
        advanceSeconds(0.3);
        EXPECT_FALSE(overlay<Callout>());
        touch(TouchPhase::Ended, bubble.centre());
    }
}

TEST_F(OverlayTest, AResizeMovesAPopoverWithItsOriginOrClosesIt) {
    fill({});
    std::make_shared<Callout>(LONG_TEXT)->open(controlOfRow(5));
    screen.resize(320, 340);
    advanceSeconds(0.3);
    ASSERT_TRUE(overlay<Callout>());
    // On the lower stage the bubble has to sit above its row.
    EXPECT_LT(bodyOf(*overlay<Callout>()).bottom(), controlOfRow(5).globalBounds().y);

    screen.resize(320, 200);
    advanceSeconds(0.3);
    EXPECT_FALSE(overlay<Callout>());
}

}  // namespace
}  // namespace tilvane::test
