/*
 * Checks how popups are sized and placed, how PopupStack decides which one is seen, and how ads go
 * with them. The helper show() builds a popup and puts its centre at 0.4 of the height; calling
 * show() again on the same popup lays it out afresh without stacking it twice. The stack keeps its
 * popups alive, so some tests drop their own pointer and watch it weakly. The last tests use a
 * Panel of fixed size and read the recorded native calls.
 */
#include <gmock/gmock.h>

#include "shell/popup/MultiButtonPopup.h"
#include "shell/popup/PopupStack.h"
#include "support/app/TestApp.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = Popup::Mode;

// A bare panel of a chosen height with the hand-end placement.
class Panel : public Popup {
public:
    explicit Panel(double height) : Popup("", ""), mHeight(height) {}

protected:
    // Takes the place of the layout by texts and buttons, so the height is exactly what a test
    // asks for.
    void recalcLayout() override { mBackground->setSize(250.4, mHeight); }
    std::optional<AdPlacement> adPlacement() const override { return AdPlacement::KyokuEnd; }

private:
    double mHeight;
};

template <class... Args>
std::shared_ptr<Popup> show(Args... args) {
    // The caller may ignore the returned pointer; the stack then holds the popup until it is
    // hidden.
    auto popup = std::make_shared<Popup>(args...);
    popup->show(0.4);
    return popup;
}

Rect buttonBounds(const TestApp& app, std::string_view label) {
    // The text's parent is the button around it.
    return app.findText(label)->parent()->globalBounds();
}

constexpr Point CORNER = {5, 5};

TEST(PopupTest, ThePanelIsLaidOutAroundItsTextsAndButtons) {
    TestApp app({.language = "en"});
    const auto popup = show("Title", "Message", Mode::OkCancel);
    const Rect panel = popup->bounds();
    const double texts = app.findText("Title")->height() + app.findText("Message")->height();
    EXPECT_NEAR(panel.width, 263.6, 1e-9);
    // From the top: a margin of 5, the texts, a gap of 15, buttons of 30 and a margin of 8.
    EXPECT_NEAR(panel.height, 5 + texts + 15 + 30 + 8, 1e-9);
    EXPECT_NEAR(panel.centre().x, 160, 1e-9);
    // 0.4 of a height of 480 is 192.
    EXPECT_NEAR(panel.centre().y, 192, 1e-9);
    EXPECT_NEAR(buttonBounds(app, "OK").right(), 155, 1e-9);
    EXPECT_NEAR(buttonBounds(app, "Cancel").x, 165, 1e-9);
    EXPECT_NEAR(buttonBounds(app, "OK").bottom(), panel.bottom() - 8, 1e-9);

    const std::string wide = "A title wider than the least width";
    popup->setTitleText(wide);
    popup->show(0.4);
    EXPECT_NEAR(popup->width(), app.findText(wide)->width() + 14, 1e-9);
    popup->setTitleText("Title");
    // Back to the short title, the panel must shrink to its first size and not keep the widest
    // one.
    popup->show(0.4);
    EXPECT_EQ(popup->bounds(), panel);
}

TEST(PopupTest, AColumnOfButtonsRunsItsOwnCallbacksAndKeepsItsSize) {
    TestApp app;
    const double plain = show("Title", "Message")->height();
    std::string chosen;
    std::vector<Popup::Choice> choices;
    for (const char* label : {"a", "b", "c"}) choices.push_back({label, [&chosen, label] { chosen += label; }});
    const auto menu = std::make_shared<MultiButtonPopup>("Title", "Message", choices);
    // The second round would come out taller if showing again added the buttons once more.
    for (int time = 0; time < 2; ++time) {
        menu->show(0.4);
        EXPECT_NEAR(menu->height(), plain + 155, 1e-9);
        EXPECT_NEAR(buttonBounds(app, "b").centre().y, menu->bounds().y + plain + 75, 1e-9);
    }
    app.tapText("c");
    // The second tap works because a choice does not close the menu by itself.
    app.tapText("a");
    EXPECT_EQ(chosen, "ca");
}

TEST(PopupTest, OnlyTheTopPopupShowsAndOnlyAModalOneIsShaded) {
    TestApp app;
    const Color cloth = colorAt(CORNER);
    const auto question = show("question", "", Mode::Ok);
    const Color shaded = colorAt(CORNER);
    EXPECT_NE(shaded, cloth);
    app.tapText("ヘルプ");
    // The shade of a modal popup holds the touch back from the menu.
    EXPECT_THAT(app.browser.opened, IsEmpty());

    const auto notice = show("notice", "");
    EXPECT_EQ(app.findText("question"), nullptr);
    EXPECT_EQ(colorAt(CORNER), cloth);
    notice->show(0.75);
    app.tapText("ヘルプ");
    // Without a shade, a touch outside the panel reaches the menu.
    EXPECT_EQ(app.browser.opened.size(), 1);

    question->show(0.4);
    // Showing the covered question again moves it to the top, so the count stays at 2.
    EXPECT_EQ(PopupStack::i().size(), 2);
    EXPECT_EQ(app.findText("notice"), nullptr);
    notice->hide();
    EXPECT_NE(app.findText("question"), nullptr);
    EXPECT_EQ(colorAt(CORNER), shaded);
    question->hide();
    // Hiding a popup that is already hidden has no effect.
    question->hide();
    EXPECT_EQ(colorAt(CORNER), cloth);
}

TEST(PopupTest, AutoHideListensToThePanelAndTheShadeButNotToAButton) {
    TestApp app;
    const auto popup = show("title", "", Mode::Ok);
    tap(CORNER);
    app.tapText("title");
    popup->setAutoHide(true);
    app.tapText("OK");
    // Taps before auto-hide was on did nothing, and the button does not count as part of the
    // panel.
    EXPECT_EQ(PopupStack::i().top(), popup.get());

    app.tapText("title");
    EXPECT_EQ(PopupStack::i().top(), nullptr);
    // The shade has to close the popup again after it has been hidden and shown once more.
    for (int time = 0; time < 2; ++time) {
        popup->show(0.4);
        tap(CORNER);
        EXPECT_EQ(popup->getPopupParent(), nullptr);
    }
}

TEST(PopupTest, APopupThatOnlyTheStackKeepsOutlivesBeingCoveredAndGoesWithItsButton) {
    TestApp app;
    // The callback hides the popup that owns it, so the popup has to last until its button has
    // finished.
    const std::weak_ptr watched = show("", "", Mode::Ok, Popup::Choice{"close", [] { PopupStack::i().top()->hide(); }});
    show("notice", "")->hide();
    app.tapText("close");
    EXPECT_TRUE(watched.expired());
}

TEST(PopupTest, APopupWhoseContainerIsGoneDoesNotHoldUpTheOnesBeneath) {
    TestApp app;
    show("first", "");
    {
        const auto container = std::make_shared<Container>();
        // The container dies at the end of this block while the popup is still on the stack.
        std::make_shared<Popup>("orphan", "")->show(0.4, container.get());
    }
    show("last", "")->hide();
    // Hiding the last popup passes over the orphan and brings back the first.
    EXPECT_EQ(PopupStack::i().size(), 1);
    EXPECT_NE(app.findText("first"), nullptr);
}

TEST(PopupTest, PopupsAndTheShadeFollowAResize) {
    TestApp app;
    const auto covered = show("covered", "");
    const auto top = show("top", "", Mode::Ok);
    top->setAutoHide(true);
    app.resize(320, 750);
    // The covered popup moves too: both stand at 0.4 * 700 = 280.
    EXPECT_DOUBLE_EQ(covered->y(), 280);
    EXPECT_DOUBLE_EQ(top->y(), 280);
    // The point lies below the old area of 480, so the tap closes the top popup only if the shade
    // has grown with the screen.
    tap({5, 695});
    EXPECT_EQ(PopupStack::i().top(), covered.get());
}

TEST(PopupTest, APhoneLiftsAPopupThatLeavesNoRoomForItsAd) {
    const struct {
        Device device;
        int screenHeight;  // for an app area of 500
        double panelHeight;
        double y;
    } CASES[] = {{Device::Android, 550, 150, 210},
                 {Device::Android, 550, 400, 178},
                 {Device::IPhone, 570, 400, 193},
                 {Device::Desktop, 550, 400, 210}};
    for (const auto& [device, screenHeight, panelHeight, y] : CASES) {
        TestApp app({.height = screenHeight, .device = device});
        const auto panel = std::make_shared<Panel>(panelHeight);
        // Showing twice makes sure that the lift starts from the wanted position and does not add
        // up.
        for (int time = 0; time < 2; ++time) {
            panel->show(0.42);
            EXPECT_DOUBLE_EQ(panel->y(), y);
        }
    }
}

TEST(PopupTest, TheNativeAdFollowsItsPopupOnAnIPhone) {
    TestApp app({.height = 570, .device = Device::IPhone});
    NativeCalls& calls = app.native->calls;
    const std::string id = MahjongAdConfig::nativeAdId(AdPlacement::KyokuEnd);
    const std::string load = "FBNativeAdLoad(" + id + ")";
    const std::string hide = "FBNativeAdHide(" + id + ")";
    // Whole numbers are passed on: the panel's 250.4 becomes 250, and its left edge, (320 - 250.4)
    // / 2 = 34.8, becomes 34.
    const auto showAt = [&](int y) { return format("FBNativeAdShow({0}, 34, {1}, 250, 100, 0.7, 000080)", id, y); };
    // Drops what starting the app has called.
    calls.take();

    const auto panel = std::make_shared<Panel>(150);
    panel->show(0.4);
    panel->show(0.4);
    // The second show() at the same place sends nothing new.
    EXPECT_THAT(calls.take(), ElementsAre(load, showAt(297)));
    panel->toggleVisible();
    panel->toggleVisible();
    // Hiding loads the next ad at once, so it is ready before the panel is seen again.
    EXPECT_THAT(calls.take(), ElementsAre(hide, load, showAt(297)));
    app.resize(320, 670);
    // The screen is 100 higher, so the ad moves by 0.4 * 100 = 40, from 297 to 337.
    EXPECT_EQ(calls.take().back(), showAt(337));
    panel->hide();
    EXPECT_THAT(calls.take(), ElementsAre(hide, load));

    show("not modal", "")->hide();
    // A popup without a shade has no ad, while a modal one loads that of its own placement.
    EXPECT_THAT(calls.take(), IsEmpty());
    show("modal", "", Mode::Ok);
    EXPECT_EQ(calls.take().front(), "FBNativeAdLoad(" + MahjongAdConfig::nativeAdId(AdPlacement::PopupModal) + ")");
}

}  // namespace
}  // namespace tilvane::test
