#include <gmock/gmock.h>

#include "host/phone/StandInPhone.h"
#include "screens/MenuScene.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "support/app/TestApp.h"

namespace tilvane {
namespace {

using namespace test;

constexpr const char* HOME = "https://help.example/";

struct WebViewScenesTest : testing::TestWithParam<SceneId> {
    static void open(TestApp& app) {
        app.scene()->pushScene(GetParam(), HOME);
        advanceSeconds(0.6);
        Display::i().draw();
    }

    static void expectPageUnderTheHeader(const StandInWebView& page) {
        const auto& screen = MultipleScreenSizeHelper::i();
        const Rect& area = screen.appScreenRect();
        EXPECT_TRUE(page.isAttached());
        EXPECT_EQ(page.viewPort().x, 0);
        EXPECT_EQ(page.viewPort().width, area.width);
        // The header is 50 units high, and the scale factor turns that into screen pixels, as the
        // viewport is measured in them.
        EXPECT_NEAR(page.viewPort().y, area.y + 50 * screen.contentScaleFactor(), 0.5);
        EXPECT_NEAR(page.viewPort().bottom(), area.bottom(), 2);
    }
};

TEST_P(WebViewScenesTest, ShowsThePageGoesBackAndCloses) {
    // Built before the app, which uses its bridges once fakeBridges is off, and so destroyed after
    // it.
    StandInPhone phone(PhoneModel::IPhone);
    TestApp app({.width = 750, .height = 1334, .device = Device::IPhone, .fakeBridges = false});
    open(app);
    StandInWebView* page = phone.webViews.latest();
    ASSERT_TRUE(page);
    expectPageUnderTheHeader(*page);

    app.resize(640, 960);
    Display::i().draw();
    expectPageUnderTheHeader(*page);

    page->followLink("https://help.example/yaku");
    advanceFrames();
    // Makes sure that the link was followed, or the return to HOME below would prove nothing.
    EXPECT_NE(page->location(), HOME);
    app.tapText("戻る");
    advanceFrames();
    EXPECT_EQ(page->location(), HOME);

    app.tapText("閉じる");
    app.settle();
    EXPECT_TRUE(app.scene<MenuScene>());
    // Asked of the phone again, because the pointer taken earlier may no longer be used once the
    // view is gone.
    EXPECT_EQ(phone.webViews.latest(), nullptr);
}

TEST_P(WebViewScenesTest, WorksWithoutANativeViewAndLeavesByTheBackKey) {
    TestApp app({.language = "en"});
    open(app);
    app.tapText("Back");
    // With no page to go back in, the button does nothing and leaves the scene open.
    EXPECT_FALSE(app.scene<MenuScene>());

    app.pressBack();
    app.settle();
    EXPECT_TRUE(app.scene<MenuScene>());
}

INSTANTIATE_TEST_SUITE_P(Both, WebViewScenesTest, testing::Values(SceneId::WebView, SceneId::WebViewDrawers));

}  // namespace
}  // namespace tilvane
