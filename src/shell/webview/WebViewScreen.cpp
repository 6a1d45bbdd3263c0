/*
 * Starts loading the page at once, but makes the web view the screen's content only after a delay,
 * with a placeholder under the header until then. The back button walks the page's history, and
 * the close button leaves the scene.
 */
#include "shell/webview/WebViewScreen.h"

#include "base/Clock.h"
#include "base/GetText.h"
#include "platform/controls/Button.h"
#include "shell/scene/SceneBase.h"

namespace tilvane {

using controls::Button;
using controls::Header;

WebViewScreen::WebViewScreen(const std::string& url)
    : mPlaceholder(emplaceChild<Quad>(0, 0, 0xFFFF00)), mWebView(emplaceChild<WebView>()) {
    const auto backButton = std::make_shared<Button>(_("戻る"), Button::ON_HEADER);
    const auto quitButton = std::make_shared<Button>(_("閉じる"), Button::ON_HEADER);
    mListeners += backButton->triggered.connect([this] { mWebView->historyBack(); });
    mListeners += quitButton->triggered.connect([this] { onQuit(); });
    header().setLeftItem(backButton);
    header().setRightItem(quitButton);

    mPlaceholder->setY(Header::HEIGHT);
    mWebView->loadURL(url);
    // The delay counts from construction, not from the end of loading, so the page may still be
    // loading when it is placed.
    mListeners += Clock::i().after(PLACING_DELAY_SECONDS, [this] {
        setContent(mWebView);
        // The content goes to the back, where the placeholder would hide a frozen page.
        addChildAt(mPlaceholder, 0);
    });
}

void WebViewScreen::layout() {
    PanelScreen::layout();
    mPlaceholder->setSize(area().width, area().height - Header::HEIGHT);
}

void WebViewScreen::onQuit() {
    if (auto* scene = controls::findAncestor<SceneBase>(*this)) scene->popScene();
}

}  // namespace tilvane
