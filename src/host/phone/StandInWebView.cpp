/*
 * Navigation is put off to a Clock step held in mLoading, which stop cancels. An address goes
 * through open, which checks its scheme, visit, which records the page, and goTo, which makes it
 * current, redraws the box and raises the events. loadString skips the check, and the history
 * calls go straight to goTo. Focus changes have their own connections, so stop leaves them alone.
 */
#include "host/phone/StandInWebView.h"

#include <algorithm>

#include "base/Clock.h"
#include "platform/display/Display.h"

namespace tilvane {
namespace {

constexpr std::string_view PAGE_SCHEMES[] = {"http://", "https://", "file://", "about:"};

std::string titleOf(const std::string& html) {
    constexpr std::string_view OPENING = "<title>";
    const auto opening = html.find(OPENING);
    if (opening == html.npos) return "";
    const auto start = opening + OPENING.size();
    // In "<title>Hi</title>" start is 7 and the closing tag is at 9, which gives 2 characters.
    // Without a closing tag the count is so large that substr takes the rest of the text.
    return html.substr(start, html.find("</title>", start) - start);
}

}  // namespace

// A listener may release the view, so it is kept until the step ends.
Connection StandInWebView::later(std::function<void()> step) {
    return Clock::i().after(0, [this, step = std::move(step)] {
        const auto keptAlive = shared_from_this();
        step();
    });
}

void StandInWebView::loadURL(const std::string& url) {
    if (url.starts_with("javascript:")) {
        // Kept at once and without touching mLoading, so a script neither enters the history nor
        // disturbs a load under way.
        mLastScript = url;
    } else {
        mLoading = later([this, url] { open(url); });
    }
}

void StandInWebView::followLink(const std::string& url) {
    mLoading = later([this, url] {
        LocationChangingEvent event{url};
        locationChanging.emit(event);
        if (!event.isDefaultPrevented) open(url);
    });
}

void StandInWebView::loadString(const std::string& text, const std::string& mimeType) {
    const Page page{.title = mimeType == "text/html" ? titleOf(text) : ""};
    mLoading = later([this, page] { visit(page); });
}

void StandInWebView::reload() {
    mLoading = later([this] { complete.emit(); });
}

void StandInWebView::historyBack() {
    if (isHistoryBackEnabled()) mLoading = later([this] { goTo(mPagesUpToCurrent - 1); });
}

void StandInWebView::historyForward() {
    if (isHistoryForwardEnabled()) mLoading = later([this] { goTo(mPagesUpToCurrent + 1); });
}

void StandInWebView::open(const std::string& url) {
    if (std::ranges::any_of(PAGE_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        visit({.location = url});
    } else {
        error.emit({"Unsupported address: " + url});
    }
}

void StandInWebView::visit(Page page) {
    // Drops the pages ahead of the current one: with three pages and the first current, the new
    // page becomes the second and last.
    mHistory.resize(mPagesUpToCurrent);
    mHistory.push_back(std::move(page));
    goTo(mHistory.size());
}

void StandInWebView::goTo(std::size_t pagesUpToCurrent) {
    mPagesUpToCurrent = pagesUpToCurrent;
    // Comes after the count is set, because the box shows location(), which reads it.
    redraw();
    locationChange.emit();
    complete.emit();
}

void StandInWebView::setAttached(bool attached) {
    mAttached = attached;
    if (!attached) setFocus(false);
    redraw();
}

void StandInWebView::setViewPort(const Rect& viewPort) {
    if (viewPort == mViewPort) return;
    mViewPort = viewPort;
    redraw();
}

void StandInWebView::setFocus(bool focus) {
    if (focus == mHasFocus) return;
    mHasFocus = focus;
    // Added, not assigned, so that a gain and a loss within one tick both raise their events.
    // hasFocus() has changed already by then.
    mFocusEvents += later([this, focus] { (focus ? focusIn : focusOut).emit(); });
}

Bitmap StandInWebView::drawViewPort() {
    const int width = static_cast<int>(mViewPort.width);
    const int height = static_cast<int>(mViewPort.height);
    return {width, height, std::vector<std::uint32_t>(width * height, 0xFF000000 | StandInBox::Look().color)};
}

void StandInWebView::redraw() {
    // The box gets its text when it is built, so each change builds a new one. A detached view or
    // an empty viewport ends up with no box and no touch listeners.
    mTouches.clear();
    mBox.reset();
    if (!mAttached || mViewPort.isEmpty()) return;

    mBox.emplace(StandInBox::Depth::Ad, StandInBox::Look{"Web page", location() + "\n\nStand-in."},
                 [this] { return mViewPort; });

    // The focus goes to whichever the user touches: the page or the game around it.
    const auto focusOnTouch = [this](bool focus) {
        return [this, focus](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) setFocus(focus);
        };
    };
    mTouches += mBox->view().touched.connect(focusOnTouch(true));
    mTouches += Display::i().stage().touched.connect(focusOnTouch(false));
}

}  // namespace tilvane
