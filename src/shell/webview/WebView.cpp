/*
 * Keeps a native view lying over the control's area, and puts a still picture in its place while
 * the control is frozen. Loading and history calls go straight to the native view, and its events
 * come back through the connections made in listen(). On each aboutToDraw signal,
 * placeNativeView() compares what should be shown with mAttached, then moves, attaches or detaches
 * the view. Where mNativeWebView is null, these calls do nothing.
 */
#include "shell/webview/WebView.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/DebugOutput.h"
#include "platform/device/Capabilities.h"
#include "platform/device/NativeWebViews.h"
#include "platform/display/Display.h"
#include "shell/webview/ScriptLink.h"

namespace tilvane {

// The snapshot is made even where there is no native view, so layout() and dispose() can use it
// without a test.
WebView::WebView() : mSnapshot(emplaceChild<Image>(Texture())) {
    if (!isSupported()) return;
    mNativeWebView = NativeWebViews::i().create();
    listen();
}

WebView::~WebView() {
    dispose();
}

bool WebView::isSupported() {
    return NativeWebViews::find() != nullptr;
}

void WebView::listen() {
    NativeWebView& native = *mNativeWebView;
    mListeners += native.complete.connect([this] { complete.emit(); });
    mListeners += native.error.connect([this](const WebViewError& event) { error.emit(event); });
    mListeners += native.focusIn.connect([this] { focusIn.emit(); });
    mListeners += native.focusOut.connect([this] { onFocusOut(); });
    mListeners += native.locationChange.connect([this] { locationChange.emit(); });
    mListeners += native.locationChanging.connect([this](LocationChangingEvent& event) { onLocationChanging(event); });
    mListeners += Display::i().aboutToDraw.connect([this] { placeNativeView(); });
    mListeners += mSnapshot->touched.connect([this](TouchEvent& event) {
        if (!mAutoFreeze || event.phase != TouchPhase::Began) return;
        // The touch is meant for the page, not for the game around it.
        event.stop();
        setFrozen(false);
    });
}

void WebView::dispose() {
    // The connections go first: mAttached is still true here, so a focus loss caused by the
    // detaching below could otherwise freeze the control.
    mListeners.clear();
    // Moving the pointer out leaves the member null, so the destructor skips this block after an
    // explicit dispose().
    if (const auto native = std::move(mNativeWebView)) {
        // Stops whatever the page is playing.
        native->loadURL("about:blank");
        native->setAttached(false);
    }
    mSnapshot->setTexture({});
}

void WebView::loadURL(const std::string& url) {
    if (mNativeWebView) mNativeWebView->loadURL(url);
}

void WebView::loadString(const std::string& text, const std::string& mimeType) {
    if (mNativeWebView) mNativeWebView->loadString(text, mimeType);
}

void WebView::reload() {
    if (mNativeWebView) mNativeWebView->reload();
}

void WebView::stop() {
    if (mNativeWebView) mNativeWebView->stop();
}

void WebView::historyBack() {
    if (mNativeWebView) mNativeWebView->historyBack();
}

void WebView::historyForward() {
    if (mNativeWebView) mNativeWebView->historyForward();
}

void WebView::assignFocus(FocusDirection direction) {
    if (mNativeWebView) mNativeWebView->assignFocus(direction);
}

void WebView::callScript(std::string_view funcName, std::span<const std::string> args) {
    // The name goes into the link as it stands, while the arguments are escaped, so it has to be
    // checked before either link is built.
    if (!scriptLink::isFunctionName(funcName)) {
        debugLine("WebView:callJs: not a function name:", funcName);
    } else if (Capabilities::i().isMadeForIOS()) {
        loadURL(scriptLink::fragmentCall(location(), funcName, args, Clock::i().milliseconds()));
    } else {
        loadURL(scriptLink::directCall(funcName, args));
    }
}

void WebView::onLocationChanging(LocationChangingEvent& event) {
    const auto isCaught = [&](const std::string& scheme) { return event.location.starts_with(scheme); };
    // A plain, case-sensitive prefix test. An empty string in the list would catch every link.
    if (std::ranges::any_of(mUrlSchemes, isCaught)) {
        event.preventDefault();
        urlSchemeTriggered.emit(event.location);
    } else {
        locationChanging.emit(event);
    }
}

// A view also loses the focus by being detached, which must not freeze it.
void WebView::onFocusOut() {
    if (mAutoFreeze && mAttached) setFrozen(true);
    focusOut.emit();
}

void WebView::setFrozen(bool frozen) {
    if (frozen == mFrozen) return;
    mFrozen = frozen;
    if (!mNativeWebView) return;

    // The picture has to be taken before placeNativeView() detaches the view. If it comes back
    // empty, the native view is still taken away.
    const Bitmap page = frozen ? mNativeWebView->drawViewPort() : Bitmap();
    mSnapshot->setTexture(page.pixels.empty() ? Texture() : Texture::fromBitmap(page));
    layout();
    placeNativeView();
}

void WebView::layout() {
    if (const Texture& page = mSnapshot->texture()) {
        // Width and height are scaled apart, so the picture fills the area whatever its
        // proportions: 640 wide in an area of 320 gives 0.5.
        mSnapshot->setScale(area().width / page.width(), area().height / page.height());
    }
}

void WebView::onStageChanged() {
    Control::onStageChanged();
    // Leaving the stage detaches the view at once; joining one waits for the next draw.
    if (!stage()) placeNativeView();
}

// The native view is not part of the display tree, so a hidden ancestor does not hide it and each
// one has to be asked.
bool WebView::isOnScreen() const {
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->isVisible()) return false;
    }
    return stage() != nullptr;
}

// Needs a stage, so call it only after isOnScreen() has answered true.
Rect WebView::viewPort() const {
    const Rect pixels = stage()->pixelTransform().boundsOf(globalBounds());
    return {std::round(pixels.x), std::round(pixels.y), std::round(pixels.width), std::round(pixels.height)};
}

void WebView::placeNativeView() {
    if (!mNativeWebView) return;
    const bool shown = isOnScreen() && !mFrozen;
    if (shown) mNativeWebView->setViewPort(viewPort());
    if (shown == mAttached) return;

    // Set before the call, because onFocusOut() reads it when the detaching takes the focus away.
    mAttached = shown;
    mNativeWebView->setAttached(shown);
    if (shown) assignFocus();
}

}  // namespace tilvane
