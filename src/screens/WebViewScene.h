#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Quad.h"
#include "shell/scene/SceneBase.h"
#include "shell/webview/WebView.h"

namespace tilvane {

// A help page inside the app, under a header of its own. It is registered, but the game's own help opens through
// `openWebView`. The SceneManager owns it.
class WebViewScene : public SceneBase {
public:
    // The header's height.
    static constexpr double BUTTON_HEIGHT = 50;

    explicit WebViewScene(const std::string& url);

    void recalcLayout() override;

private:
    std::shared_ptr<DisplayObject> addButton(const std::string& text, double anchorX, std::function<void()> action);

    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<Image> mHeaderBack;
    std::shared_ptr<DisplayObject> mCloseButton;
    std::shared_ptr<DisplayObject> mTitle;
    std::shared_ptr<WebView> mWebView;
};

}  // namespace tilvane
