#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "platform/controls/Control.h"
#include "platform/device/NativeWebView.h"
#include "platform/display/Image.h"

namespace tilvane {

// A control that keeps a native web view over the area it takes in the display tree, and forwards that view's events.
// Its container owns it. Where there is no native view, and once it is disposed, it shows and does nothing.
class WebView : public controls::Control {
public:
    WebView();
    ~WebView() override;

    static bool isSupported();

    void loadURL(const std::string& url);
    void loadString(const std::string& text, const std::string& mimeType = "text/html");
    void reload();
    void stop();
    void historyBack();
    void historyForward();
    void assignFocus(FocusDirection direction = FocusDirection::None);

    bool isHistoryBackEnabled() const { return mNativeWebView && mNativeWebView->isHistoryBackEnabled(); }
    bool isHistoryForwardEnabled() const { return mNativeWebView && mNativeWebView->isHistoryForwardEnabled(); }
    std::string location() const { return mNativeWebView ? mNativeWebView->location() : ""; }
    std::string title() const { return mNativeWebView ? mNativeWebView->title() : ""; }

    // Calls a function of the page with each argument as text. A name that is not a dotted identifier calls nothing.
    template <class... Args>
    void callJs(std::string_view funcName, const Args&... args) {
        callScript(funcName, std::array<std::string, sizeof...(Args)>{toText(args)...});
    }

    // A link that begins with one of these is not loaded, and raises `urlSchemeTriggered`.
    const std::vector<std::string>& urlSchemes() const { return mUrlSchemes; }
    void setUrlSchemes(std::vector<std::string> schemes) { mUrlSchemes = std::move(schemes); }

    // While frozen the control shows a picture of the page in place of the native view, so the game can draw over it.
    bool isFrozen() const { return mFrozen; }
    void setFrozen(bool frozen);

    // Freezes when the page loses the focus, and thaws when the picture is touched.
    bool autoFreeze() const { return mAutoFreeze; }
    void setAutoFreeze(bool autoFreeze) { mAutoFreeze = autoFreeze; }

    // Empties the page and releases the native view; destruction does the same.
    void dispose();

    Signal<> complete;
    Signal<const WebViewError&> error;
    Signal<> focusIn;
    Signal<> focusOut;
    Signal<> locationChange;
    Signal<LocationChangingEvent&> locationChanging;
    Signal<const std::string&> urlSchemeTriggered;

protected:
    void layout() override;
    void onStageChanged() override;

private:
    void listen();
    void onLocationChanging(LocationChangingEvent& event);
    void onFocusOut();
    void callScript(std::string_view funcName, std::span<const std::string> args);
    bool isOnScreen() const;
    Rect viewPort() const;
    void placeNativeView();

    std::shared_ptr<NativeWebView> mNativeWebView;
    std::shared_ptr<Image> mSnapshot;
    std::vector<std::string> mUrlSchemes = {"mailto:", "tel:"};
    bool mAttached = false;
    bool mAutoFreeze = false;
    bool mFrozen = false;
    Connections mListeners;
};

}  // namespace tilvane
