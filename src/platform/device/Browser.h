#pragma once

#include <string>

#include "base/Service.h"

namespace tilvane {

// Hands links to the system's browser or store app, and hears nothing back.
// The host owns it.
class Browser : public Service<Browser> {
public:
    virtual ~Browser() = default;

    virtual void open(const std::string& url) = 0;
};

// Does nothing on a host without a browser.
inline void openInBrowser(const std::string& url) {
    if (Browser* browser = Browser::find()) browser->open(url);
}

}  // namespace tilvane
