#pragma once

#include <string>

#include "base/Signal.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace tilvane {

// Which of the page's controls takes the focus with the view.
enum class FocusDirection { None, Top, Bottom };

struct WebViewError {
    std::string text;
};

struct LocationChangingEvent {
    std::string location;
    bool isDefaultPrevented = false;

    // Keeps the view on its page.
    void preventDefault() { isDefaultPrevented = true; }
};

// One of a phone's web views, which lies over everything the game draws. NativeWebViews makes it and a WebView control
// owns it. It raises its events from the event loop, never from inside a call, and a listener may release it.
class NativeWebView {
public:
    virtual ~NativeWebView() = default;

    // A "javascript:" link runs in the current page and leaves the history alone.
    virtual void loadURL(const std::string& url) = 0;
    virtual void loadString(const std::string& text, const std::string& mimeType) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;

    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;

    virtual std::string location() const = 0;
    virtual std::string title() const = 0;

    // The view is on screen only while it is attached. The view port is in pixels.
    virtual void setAttached(bool attached) = 0;
    virtual void setViewPort(const Rect& viewPort) = 0;
    virtual void assignFocus(FocusDirection direction) = 0;

    // The page as it shows in the view port, on opaque white.
    virtual Bitmap drawViewPort() = 0;

    Signal<> complete;
    Signal<const WebViewError&> error;
    Signal<> focusIn;
    Signal<> focusOut;
    Signal<> locationChange;

    // The user has followed a link.
    Signal<LocationChangingEvent&> locationChanging;
};

}  // namespace tilvane
