#pragma once

#include <string>

#include "shell/scene/SceneBase.h"
#include "shell/webview/WebViewDrawers.h"

namespace tilvane {

// A help page inside the app, in the control kit's frame. It is registered, but the game's own help opens through
// `openWebView`. The SceneManager owns it.
class WebViewDrawersScene : public SceneBase {
public:
    explicit WebViewDrawersScene(std::string url) : mUrl(std::move(url)) {}

protected:
    void init() override { emplaceChild<WebViewDrawers>(mUrl); }

private:
    std::string mUrl;
};

}  // namespace tilvane
