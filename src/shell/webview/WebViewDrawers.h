#pragma once

#include <memory>
#include <string>

#include "platform/controls/SingleScreenDrawers.h"
#include "shell/webview/WebViewScreen.h"

namespace tilvane {

// The frame that makes a WebViewScreen for one page and fits it to the stage.
// A scene owns it.
class WebViewDrawers : public controls::SingleScreenDrawers {
public:
    explicit WebViewDrawers(const std::string& url = {})
        : SingleScreenDrawers("Web", std::make_shared<WebViewScreen>(url), "Web") {}
};

}  // namespace tilvane
