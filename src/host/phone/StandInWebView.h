#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/phone/StandInBox.h"
#include "platform/device/NativeWebView.h"

namespace tilvane {

// Stands for a phone's web view: it keeps a history, raises the events one tick late, and shows its location in a box.
// It fetches nothing and runs no script. A WebView control owns it.
class StandInWebView : public NativeWebView, public std::enable_shared_from_this<StandInWebView> {
public:
    void loadURL(const std::string& url) override;
    void loadString(const std::string& text, const std::string& mimeType) override;
    void reload() override;
    void stop() override { mLoading.cancel(); }

    void historyBack() override;
    void historyForward() override;
    bool isHistoryBackEnabled() const override { return mPagesUpToCurrent > 1; }
    bool isHistoryForwardEnabled() const override { return mPagesUpToCurrent < mHistory.size(); }

    std::string location() const override { return currentPage().location; }
    std::string title() const override { return currentPage().title; }

    void setAttached(bool attached) override;
    void setViewPort(const Rect& viewPort) override;
    void assignFocus(FocusDirection /*direction*/) override { setFocus(mAttached); }
    Bitmap drawViewPort() override;

    // What a tap on one of the page's links does.
    void followLink(const std::string& url);

    bool isAttached() const { return mAttached; }
    bool hasFocus() const { return mHasFocus; }
    const Rect& viewPort() const { return mViewPort; }

    // The latest "javascript:" link.
    const std::string& lastScript() const { return mLastScript; }

private:
    struct Page {
        std::string location = "about:blank";
        std::string title;
    };

    Page currentPage() const { return mPagesUpToCurrent > 0 ? mHistory[mPagesUpToCurrent - 1] : Page(); }
    Connection later(std::function<void()> step);
    void open(const std::string& url);
    void visit(Page page);
    void goTo(std::size_t pagesUpToCurrent);
    void setFocus(bool focus);
    void redraw();

    std::vector<Page> mHistory;
    std::size_t mPagesUpToCurrent = 0;
    std::string mLastScript;
    Rect mViewPort;
    bool mAttached = false;
    bool mHasFocus = false;
    std::optional<StandInBox> mBox;
    Connection mLoading;
    Connections mFocusEvents;
    Connections mTouches;
};

}  // namespace tilvane
