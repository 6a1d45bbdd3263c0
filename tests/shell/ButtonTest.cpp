/*
 * Checks the touch behaviour of the two button classes by recording their signals as words in one
 * list. The fixture puts a single button inside an outer one, and the tests send touches, then
 * compare the words or the pixel colour at INSIDE. Emptying the list with take() between steps
 * keeps the events of one step out of the next. The order of the words matters, because listeners
 * rely on it for what they may change or destroy.
 */
#include <gmock/gmock.h>

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "shell/button/ButtonCustom.h"
#include "shell/button/SpriteButtonCustom.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the button: 100 + 40 / 2 and 100 + 20 / 2.
constexpr Point INSIDE = {120, 110};

// Two kinds of button of 40 by 20 at (100, 100), inside an outer button.
class ButtonTest : public testing::Test {
protected:
    std::shared_ptr<SpriteButtonCustom> addSprite() {
        auto button = std::make_shared<SpriteButtonCustom>();
        button->emplaceChild<Quad>(40, 20, 0xFFFFFF);
        add(button);
        return button;
    }

    std::shared_ptr<ButtonCustom> addPicture(Texture down = {}) {
        auto button = std::make_shared<ButtonCustom>(Texture::fromColor(40, 20, 0xC8C8C8), "", std::move(down));
        add(button);
        // Only this kind has its mouseUp recorded, so "up" never appears in the lists of a sprite
        // button.
        listeners += button->mouseUp.connect([this](const TouchEvent&) { heard.emplace_back("up"); });
        return button;
    }

    void add(const std::shared_ptr<TouchButton>& button) {
        button->setPosition({100, 100});
        // Drops the previous button first, so one test can try both kinds at the same place.
        outer->removeChildren();
        outer->addChild(button);
        record(*button, "");
    }

    void record(TouchButton& button, const std::string& prefix) {
        // The prefix is captured by value, since the handlers outlive the call; it tells the outer
        // button's events from the inner one's.
        listeners += button.mouseDown.connect([=, this](const TouchEvent&) { heard.push_back(prefix + "down"); });
        listeners += button.mouseOut.connect([=, this](const TouchEvent&) { heard.push_back(prefix + "out"); });
        listeners += button.click.connect([=, this](const TouchEvent&) { heard.push_back(prefix + "click"); });
        listeners += button.triggered.connect([=, this] { heard.push_back(prefix + "triggered"); });
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }
    Color shown() { return colorAt(INSIDE); }

    TestApp app;
    // Built after app, whose display it is placed on.
    std::shared_ptr<SpriteButtonCustom> outer = Display::i().stage().emplaceChild<SpriteButtonCustom>();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, before the list that the handlers write to.
    Connections listeners;
};

TEST_F(ButtonTest, TheTwoKindsReleaseInTheirOwnOrder) {
    tap(*addSprite());
    EXPECT_THAT(take(), ElementsAre("down", "out", "click", "triggered"));
    tap(*addPicture());
    EXPECT_THAT(take(), ElementsAre("down", "triggered", "up", "click"));
}

TEST_F(ButtonTest, AFingerMayStrayFiftyUnitsOnAnySide) {
    // The button spans 100 to 140 across and 100 to 120 down. Fifty units more give the limits 50
    // and 190, 50 and 170, which still count as inside; one unit further gives up the press.
    const struct {
        Point to;
        bool clicks;
    } CASES[] = {{{190, 110}, true}, {{191, 110}, false}, {{50, 110}, true},  {{49, 110}, false},
                 {{120, 50}, true},  {{120, 49}, false},  {{120, 170}, true}, {{120, 171}, false}};
    const auto button = addPicture();
    for (const auto& [to, clicks] : CASES) {
        touch(TouchPhase::Began, INSIDE);
        touch(TouchPhase::Moved, to);
        // Coming back does not revive a press that was given up: its last event stays "out",
        // although the finger lifts over the button.
        touch(TouchPhase::Moved, INSIDE);
        touch(TouchPhase::Ended, INSIDE);
        EXPECT_EQ(take().back(), clicks ? "click" : "out") << to.x << ", " << to.y;
    }
}

TEST_F(ButtonTest, LeavingTheAppGivesUpAPress) {
    const auto button = addSprite();
    button->setScaleWhenDown(1.5);
    touch(TouchPhase::Began, INSIDE);
    app.deactivate();
    app.activate();
    // This release belongs to a press that ended with the deactivation, so it must trigger
    // nothing.
    touch(TouchPhase::Ended, INSIDE);
    EXPECT_THAT(take(), ElementsAre("down", "out"));
    EXPECT_EQ(button->scaleX(), 1);

    tap(INSIDE);
    EXPECT_EQ(take().back(), "triggered");
}

TEST_F(ButtonTest, StoppingKeepsTheTouchButNotTheTriggerFromAncestors) {
    const auto button = addPicture();
    record(*outer, "outer ");
    touch(TouchPhase::Began, INSIDE);
    EXPECT_THAT(take(), ElementsAre("down", "outer down"));
    touch(TouchPhase::Ended, INSIDE);
    // Throws away the release, as only the events after the next line are of interest.
    take();

    button->setStopPropagation(true);
    tap(INSIDE);
    // The outer button now hears neither the touch nor the click, yet the trigger still climbs to
    // it.
    EXPECT_THAT(take(), ElementsAre("down", "triggered", "outer triggered", "up", "click"));
}

TEST_F(ButtonTest, ASpriteButtonGoesBackToTheScaleItsOwnerSet) {
    const auto button = addSprite();
    button->setScaleWhenDown(1.5);
    button->setScale(0.8);
    touch(TouchPhase::Began, {105, 105});
    // The pressed scale multiplies the owner's: 0.8 * 1.5 = 1.2.
    EXPECT_DOUBLE_EQ(button->scaleY(), 1.2);
    touch(TouchPhase::Ended, {105, 105});
    EXPECT_EQ(button->scaleY(), 0.8);

    touch(TouchPhase::Began, {105, 105});
    // A scale set during the press wins, so the release must not put back the 0.8 remembered from
    // before.
    button->setScale(2);
    touch(TouchPhase::Ended, {105, 105});
    EXPECT_EQ(button->scaleY(), 2);
}

TEST_F(ButtonTest, APressedPictureChangesAndScalesAboutItsCentre) {
    const auto button = addPicture(Texture::fromColor(40, 20, 0x0000FF));
    button->setScaleWhenDown(0.5);
    touch(TouchPhase::Began, INSIDE);
    // Half of 40 by 20 about the centre (120, 110) gives 20 by 10 at (110, 105).
    EXPECT_EQ(button->globalBounds(), (Rect{110, 105, 20, 10}));
    button->setUpState(Texture::fromColor(40, 20, 0xFF0000));
    // A new up picture set during the press stays out of sight until the release.
    EXPECT_EQ(shown(), 0x0000FF);
    touch(TouchPhase::Ended, INSIDE);
    EXPECT_EQ(button->globalBounds(), (Rect{100, 100, 40, 20}));
    EXPECT_EQ(shown(), 0xFF0000);
}

TEST_F(ButtonTest, TheToggledLookLastsOnlyIfSetAgainOnClick) {
    const auto button = addPicture();
    const Color plain = shown();
    button->setToggleOn(true);
    EXPECT_LT(shown(), plain);
    tap(INSIDE);
    // The tap takes away the darker look although the flag stays on, so the two can differ.
    EXPECT_EQ(shown(), plain);
    EXPECT_TRUE(button->isToggleOn());

    // Click is the last signal of a release, so a look set here is not wiped by the same tap.
    button->onClick([&] { button->setToggleOn(true); });
    tap(INSIDE);
    EXPECT_LT(shown(), plain);
}

TEST_F(ButtonTest, ADisabledButtonIsFaintAndSilent) {
    // Otherwise the outer button could ask for the hand cursor at the same point and hide the
    // inner one's answer.
    outer->setUseHandCursor(false);
    const auto button = addPicture();
    const Color plain = shown();
    touch(TouchPhase::Began, INSIDE);
    take();
    // Disabled with the finger down: neither the release of that press nor a new tap may be heard.
    button->setEnabled(false);
    touch(TouchPhase::Ended, INSIDE);
    tap(INSIDE);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_NE(shown(), plain);
    EXPECT_FALSE(Display::i().wantsHandCursor(INSIDE));

    button->setEnabled(true);
    EXPECT_EQ(shown(), plain);
    EXPECT_TRUE(Display::i().wantsHandCursor(INSIDE));
    tap(INSIDE);
    EXPECT_EQ(take().back(), "click");
}

TEST_F(ButtonTest, ALabelStaysInsideItsButtonAndCanBeRemoved) {
    EXPECT_THROW(ButtonCustom(Texture{}), std::invalid_argument);

    const auto button = addPicture();
    button->setText("A label far wider than the button");
    EXPECT_NE(app.findText("A label far wider than the button"), nullptr);
    // The long label does not widen the button's bounds, on which the layout around it depends.
    EXPECT_EQ(button->bounds(), (Rect{100, 100, 40, 20}));
    button->setText("");
    EXPECT_EQ(app.findText("A label far wider than the button"), nullptr);
}

TEST_F(ButtonTest, AListenerMayDestroyItsButton) {
    // The temporary pointer is gone after this line, so the outer button alone keeps it alive.
    std::weak_ptr<ButtonCustom> watched = addPicture();
    listeners += watched.lock()->triggered.connect([this] { outer->removeChildren(); });
    tap(INSIDE);
    // Triggered comes before up and click, so the button must last until the release is finished,
    // even though its parent has already let it go.
    EXPECT_EQ(take().back(), "click");
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace tilvane::test
