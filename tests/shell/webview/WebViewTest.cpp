/*
 * Checks a control on the stage that keeps a native web view in step with itself. The control's
 * signals are written as short texts to one list, which settle() returns and empties after a draw
 * and a frame. A test therefore acts, settles and compares. Several tests rely on the fixture
 * having loaded HOME first, as the start of the history and the current address.
 */
#include <gmock/gmock.h>

#include "host/phone/StandInWebViews.h"
#include "platform/device/Capabilities.h"
#include "platform/display/Quad.h"
#include "shell/webview/WebView.h"
#include "support/screen/TestScreen.h"

namespace tilvane {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* HOME = "https://help.example/";
constexpr const char* RULES = "https://help.example/rules";

struct WebViewTest : testing::Test {
    WebViewTest() {
        // Below a status bar, at one and a half pixels to a unit.
        screen.stage.setViewport({0, 30, 480, 720}, 320, 480);
        holder->setPosition({10, 20});
        view->setPosition({1, 0});
        // In stage units the view now covers 11 to 112 across and 20 to 220 down, which decides
        // what the points in the touch test hit.
        view->setSize(101, 200);
        view->loadURL(HOME);
        settle();

        // Connected after the first page has settled, so its events are not in the list.
        listeners += view->complete.connect([this] { events.emplace_back("complete"); });
        listeners += view->error.connect([this](const WebViewError&) { events.emplace_back("error"); });
        listeners += view->focusIn.connect([this] { events.emplace_back("focusIn"); });
        listeners += view->focusOut.connect([this] { events.emplace_back("focusOut"); });
        listeners += view->locationChange.connect([this] { events.push_back("at " + view->location()); });
        listeners += view->locationChanging.connect([this](auto& event) { events.push_back("to " + event.location); });
        listeners += view->urlSchemeTriggered.connect([this](auto& link) { events.push_back("caught " + link); });
    }

    // Draws, lets the native view answer, and gives the events since the last time.
    std::vector<std::string> settle() {
        screen.display.draw();
        advanceFrames();
        return std::exchange(events, {});
    }

    std::vector<std::string> follow(const std::string& link) {
        native.followLink(link);
        return settle();
    }

    Capabilities device{{.manufacturer = "Android"}};
    TestScreen screen{480, 800};
    StandInWebViews webViews;
    std::shared_ptr<Container> holder = screen.stage.emplaceChild<Container>();
    std::shared_ptr<WebView> view = holder->emplaceChild<WebView>();
    // Must not be used once the view is disposed, after which latest() gives null.
    StandInWebView& native = *webViews.latest();
    std::vector<std::string> events;
    Connections listeners;
};

TEST_F(WebViewTest, TheNativeViewFollowsTheControlInWholePixels) {
    // Across, 11 * 1.5 = 16.5 becomes 17 and 101 * 1.5 = 151.5 becomes 152. Down, 30 + 20 * 1.5 =
    // 60.
    EXPECT_EQ(native.viewPort(), (Rect{17, 60, 152, 300}));
    holder->setY(100);
    settle();
    EXPECT_EQ(native.viewPort(), (Rect{17, 180, 152, 300}));
}

TEST_F(WebViewTest, TheNativeViewIsAttachedOnlyWhileTheControlIsOnScreen) {
    view->setAutoFreeze(true);
    // Hiding the parent must count as much as hiding the view itself.
    for (DisplayObject* hidden : std::initializer_list<DisplayObject*>{view.get(), holder.get()}) {
        hidden->setVisible(false);
        EXPECT_THAT(settle(), ElementsAre("focusOut"));
        EXPECT_FALSE(native.isAttached());
        hidden->setVisible(true);
        EXPECT_THAT(settle(), ElementsAre("focusIn"));
        EXPECT_TRUE(native.isAttached());
    }

    holder->removeFromParent();
    // Checked without a draw in between: removal detaches at once.
    EXPECT_FALSE(native.isAttached());
    EXPECT_THAT(screen.display.nativeStage().children(), IsEmpty());
}

TEST_F(WebViewTest, ForwardsEventsAndCatchesItsSchemes) {
    EXPECT_THAT(follow("tel:110"), ElementsAre("caught tel:110"));
    EXPECT_THAT(follow("mailto:a@b.example"), ElementsAre("caught mailto:a@b.example"));
    // A scheme counts only at the start of a link.
    EXPECT_THAT(follow("http://a/tel:"), ElementsAre("to http://a/tel:", "at http://a/tel:", "complete"));

    // The new list replaces the old one, so tel: becomes an ordinary link, which fails to load.
    view->setUrlSchemes({"game:"});
    EXPECT_THAT(follow("game:new"), ElementsAre("caught game:new"));
    EXPECT_THAT(follow("tel:110"), ElementsAre("to tel:110", "error"));

    // The recording listener was connected earlier and still notes the attempt, but the location
    // does not change.
    listeners += view->locationChanging.connect([](auto& event) { event.preventDefault(); });
    EXPECT_THAT(follow("http://b/"), ElementsAre("to http://b/"));
}

TEST_F(WebViewTest, KeepsAHistory) {
    EXPECT_FALSE(view->isHistoryBackEnabled());
    follow(RULES);
    view->historyBack();
    settle();
    EXPECT_EQ(view->location(), HOME);
    view->historyForward();
    settle();
    EXPECT_EQ(view->location(), RULES);

    view->historyBack();
    settle();
    // Loaded after going back to HOME, the string becomes a new entry: HOME lies behind it, and
    // RULES ahead is dropped.
    view->loadString("<title>Yaku</title>");
    settle();
    EXPECT_EQ(view->title(), "Yaku");
    EXPECT_TRUE(view->isHistoryBackEnabled());
    EXPECT_FALSE(view->isHistoryForwardEnabled());

    view->loadURL(RULES);
    // No frame has passed yet, so the load is given up before it reports anything.
    view->stop();
    EXPECT_THAT(settle(), IsEmpty());
    view->reload();
    EXPECT_THAT(settle(), ElementsAre("complete"));
}

TEST_F(WebViewTest, CallsAScriptInTheFormOfItsPlatform) {
    view->callJs("app.show", "east", 2, true);
    // This is not a function name, so the last script stays the one above.
    view->callJs("evil();f");
    EXPECT_EQ(native.lastScript(), "javascript:app.show('east','2','true')");

    // Constructing this is enough to change the platform that the view goes by.
    const Capabilities iPhone({.manufacturer = "iOS"});
    follow("https://help.example/#old");
    // Read after the page has settled. No frames are advanced from here on, so both links end in
    // the same time.
    const std::string time = toText(screen.clock.milliseconds());
    view->callJs("f");
    EXPECT_EQ(native.lastScript(), "javascript:window.location='https://help.example/#f&" + time + "'");
    view->callJs("f", "a", 1.5);
    EXPECT_EQ(native.lastScript(), "javascript:window.location='https://help.example/#f&a&1.5&" + time + "'");
}

TEST_F(WebViewTest, AutoFreezeSwapsThePageForItsPictureUntilThatIsTouched) {
    // Lies behind the view, so red shows where neither the page nor its picture is drawn.
    screen.stage.addChildAt(std::make_shared<Quad>(320, 480, 0xFF0000), 0);
    const Point inside = {100, 210};
    const Point outside = {300, 400};
    const Color page = colorAt(inside);

    // Auto freeze is still off, so a touch elsewhere leaves the page live.
    tap(outside);
    settle();
    EXPECT_FALSE(view->isFrozen());

    view->setAutoFreeze(true);
    tap(inside);
    tap(outside);
    settle();
    EXPECT_TRUE(view->isFrozen());
    EXPECT_FALSE(native.isAttached());
    EXPECT_EQ(colorAt(inside), page);
    // Just past the view's right edge at 112, so the picture is no wider than the view.
    EXPECT_EQ(colorAt({115, 210}), 0xFF0000);

    tap(inside);
    settle();
    EXPECT_FALSE(view->isFrozen());
    EXPECT_TRUE(native.hasFocus());
}

TEST_F(WebViewTest, MayBeDisposedFromItsOwnEvent) {
    // Connected last, so "at" is noted before the view goes, and "complete" no longer arrives.
    listeners += view->locationChange.connect([this] { view->dispose(); });
    EXPECT_THAT(follow("http://a/"), ElementsAre("to http://a/", "at http://a/"));
    EXPECT_EQ(webViews.latest(), nullptr);

    view->loadURL(HOME);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_THAT(screen.display.nativeStage().children(), IsEmpty());
}

// The calls are made all the same, and must leave the location empty and no history to go back to.
TEST(WebView, DoesNothingWhereThereIsNoNativeView) {
    const Capabilities desktop({.os = "Linux"});
    TestScreen screen;
    const auto view = screen.stage.emplaceChild<WebView>();
    view->setSize(100, 100);
    view->loadURL(HOME);
    view->callJs("f", 1);
    view->historyBack();
    view->setFrozen(true);
    screen.display.draw();

    EXPECT_FALSE(WebView::isSupported());
    EXPECT_EQ(view->location(), "");
    EXPECT_FALSE(view->isHistoryBackEnabled());
}

}  // namespace
}  // namespace tilvane
