#pragma once

#include <memory>
#include <string>

#include "platform/controls/PanelScreen.h"
#include "shell/webview/WebView.h"

namespace tilvane {

// A panel screen that shows a web page under a back and a close button.
// The navigator of WebViewDrawers owns it.
class WebViewScreen : public controls::PanelScreen {
public:
    // A native view covers everything, so a placeholder stands in for it until the scene has slid into place.
    static constexpr double PLACING_DELAY_SECONDS = 0.5;

    explicit WebViewScreen(const std::string& url);

protected:
    void layout() override;

private:
    void onQuit();

    std::shared_ptr<Quad> mPlaceholder;
    std::shared_ptr<WebView> mWebView;
    Connections mListeners;
};

}  // namespace tilvane
