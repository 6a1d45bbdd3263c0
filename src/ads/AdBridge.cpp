/*
 * Passes advertising requests to a native extension and hands its status messages to listeners by
 * event type. Requests are sent through one context, which exists only on iOS and Android; without
 * it they return false or no value, apart from the few that have a fallback. Banners are also kept
 * in a map with a timer each, started by a show and stopped by an answer or a hide. A timer that
 * runs out enters the same event path as a native message.
 */
#include "ads/AdBridge.h"

#include <algorithm>

#include "base/DebugOutput.h"
#include "platform/device/Browser.h"
#include "platform/device/Capabilities.h"
#include "platform/device/NativeExtensions.h"

namespace tilvane {
namespace {

constexpr std::monostate NONE;
constexpr const char* CENTER = "CENTER";

std::string verticalWord(BannerPosition position) {
    return position == BannerPosition::Top ? "TOP" : "BOTTOM";
}

// The native side receives these by position, so their order is part of the interface.
NativeArguments showArguments(const std::string& id, const NativeAdFrame& frame) {
    return {id, frame.x, frame.y, frame.width, frame.height, frame.alpha, frame.color};
}

// A null result is a normal outcome on other devices, and the methods that use the context test
// for it.
std::unique_ptr<ExtensionContext> openContext() {
    const Capabilities& device = Capabilities::i();
    NativeExtensions* extensions = NativeExtensions::find();
    if (!extensions || !(device.isMadeForIOS() || device.isMadeForAndroid())) return nullptr;
    return extensions->createContext(AdBridge::EXTENSION_ID);
}

// The level is the banner's name, perhaps followed by one tab and a message.
AdBridgeEvent decode(const std::string& code, const std::string& level) {
    // "main\tloaded" gives the name "main" and the message "loaded". Without a tab the whole level
    // is the name, and with two tabs the name still ends at the first but no message is set.
    const std::size_t tab = level.find('\t');
    AdBridgeEvent event{.type = code, .adName = level.substr(0, tab)};
    if (std::ranges::count(level, '\t') == 1) event.infoMessage = level.substr(tab + 1);
    return event;
}

bool answersShow(std::string_view code) {
    return code == AdBridgeEvent::RECEIVE_AD || code == AdBridgeEvent::RECEIVE_AD_FIRST ||
           code == AdBridgeEvent::RECEIVE_AD_FAILED;
}

}  // namespace

AdBridge::AdBridge() : mIsIOS(Capabilities::i().isMadeForIOS()), mContext(openContext()) {
    // The handler keeps a pointer to this object, so the bridge must not move while it is
    // connected.
    if (mContext) mStatus = mContext->status.connect(std::bind_front(&AdBridge::onStatus, this));
}

Connection AdBridge::listen(std::string_view type, Listener listener) {
    return mEvents[std::string(type)].connect(std::move(listener));
}

Connection AdBridge::listenOnce(std::string_view type, Listener listener) {
    return mEvents[std::string(type)].connectOnce(std::move(listener));
}

// Creating a banner that exists succeeds without a native call, and the new ids and timeout are
// then ignored.
bool AdBridge::createBanner(const std::string& adName, const Ids& ids, double timeoutSeconds) {
    if (!mContext || adName.empty() || std::ranges::any_of(ids, &std::string::empty)) return false;
    if (mAdMap.contains(adName)) return true;
    // Only a boolean true counts as success. Any other answer leaves the banner out of the map, so
    // a later call can try again.
    if (mContext->call("CreateBanner", {adName, ids}) != NativeValue(true)) return false;
    // The callback holds its own copy of the name, because the reference ends with this call and
    // the timer fires later.
    mAdMap.try_emplace(adName, adName, timeoutSeconds, [this, adName] { onShowTimerTimeout(adName); });
    return true;
}

// The ids and the timeout matter only for a banner not yet created. Without ids an unknown banner
// is refused.
bool AdBridge::showBanner(const std::string& adName, const std::optional<Ids>& ids,
                          std::optional<BannerPosition> position, double timeoutSeconds) {
    if (!mAdMap.contains(adName) && !(ids && createBanner(adName, *ids, timeoutSeconds))) return false;
    if (position) setPosition(adName, *position);
    // The result needs no check, because a banner in the map implies a context: both go together
    // in dispose.
    call("ShowBanner", {adName});
    mAdMap.at(adName).startTimer();
    return true;
}

bool AdBridge::hideBanner(const std::string& adName) {
    // Stopped first, so that a banner hidden before its answer does not report a timeout.
    stopTimer(adName);
    return callForBanner("HideBanner", adName);
}

bool AdBridge::setPosition(const std::string& adName, BannerPosition position) {
    return mAdMap.contains(adName) && call("SetPosition", {adName, CENTER, verticalWord(position)});
}

bool AdBridge::pause(const std::string& adName) {
    return callForBanner("Pause", adName);
}

bool AdBridge::resume(const std::string& adName) {
    return callForBanner("Resume", adName);
}

bool AdBridge::destroy(const std::string& adName) {
    return callForBanner("Destroy", adName);
}

std::optional<Rect> AdBridge::getScreenRect() {
    return askForRect("GetScreenRect", {NONE});
}

std::optional<Rect> AdBridge::getAdScreenRect(BannerPosition position) {
    return askForRect("GetAdScreenRect", {CENTER, verticalWord(position)});
}

bool AdBridge::openAppStore(const std::string& appStoreId) {
    return callOnIOS("OpenAppStore", {appStoreId});
}

bool AdBridge::openWebView(const std::string& url, const std::string& title, const std::string& style) {
    // The browser opens the page when no call was sent, which is the case off iOS or without a
    // context.
    if (!callOnIOS("OpenWebView", {url, title, style})) openInBrowser(url);
    return true;
}

// Returns true on every platform, even when nothing was sent.
bool AdBridge::iVersionLoad() {
    callOnIOS("IVersionLoad", {NONE});
    return true;
}

bool AdBridge::rateExecute(const std::string& appId, int day, int times, int remindDay, bool debug) {
    return call("RateExecute", {appId, day, times, remindDay, debug ? 1 : 0});
}

bool AdBridge::fBNativeAdLoad(const std::string& placementID) {
    return call("FBNativeAdLoad", {placementID});
}

bool AdBridge::fBNativeAdShow(const std::string& placementID, const NativeAdFrame& frame) {
    return call("FBNativeAdShow", showArguments(placementID, frame));
}

bool AdBridge::fBNativeAdHide(const std::string& placementID) {
    return call("FBNativeAdHide", {placementID});
}

bool AdBridge::fBNativeAdHideAll() {
    return callOnIOS("FBNativeAdHideAll", {});
}

bool AdBridge::fBNativeAdSuppress(const std::string& placementID) {
    return call("FBNativeAdSuppress", {placementID});
}

bool AdBridge::fBNativeAdResume(const std::string& placementID) {
    return call("FBNativeAdResume", {placementID});
}

bool AdBridge::adMobConfigure(const std::string& id) {
    return call("AdMobConfigure", {id});
}

bool AdBridge::adMobNativeAdLoad(const std::string& unitID) {
    return call("AdMobNativeAdLoad", {unitID});
}

bool AdBridge::adMobNativeAdShow(const std::string& unitID, const NativeAdFrame& frame) {
    return call("AdMobNativeAdShow", showArguments(unitID, frame));
}

bool AdBridge::adMobNativeAdHide(const std::string& unitID) {
    return call("AdMobNativeAdHide", {unitID});
}

bool AdBridge::adMobNativeAdSuppress(const std::string& unitID) {
    return call("AdMobNativeAdSuppress", {unitID});
}

bool AdBridge::adMobNativeAdResume(const std::string& unitID) {
    return call("AdMobNativeAdResume", {unitID});
}

void AdBridge::onShowTimerTimeout(const std::string& adName) {
    // The level is the plain name, so listeners get this event without a message. It is not among
    // the answers to a show.
    onStatus(std::string(AdBridgeEvent::SHOW_AD_TIMEOUT), adName);
}

// Requests made afterwards find no context and send nothing. The listeners in mEvents stay
// registered.
void AdBridge::dispose() {
    mAdMap.clear();
    mContext.reset();
}

// True means that the request was sent. The native answer is dropped, so success has to be learned
// from the events.
bool AdBridge::call(std::string_view function, const NativeArguments& arguments) {
    if (!mContext) return false;
    mContext->call(function, arguments);
    return true;
}

bool AdBridge::callOnIOS(std::string_view function, const NativeArguments& arguments) {
    return mIsIOS && call(function, arguments);
}

// A name that is not in the map is refused here and does not reach the native side.
bool AdBridge::callForBanner(std::string_view function, const std::string& adName) {
    return mAdMap.contains(adName) && call(function, {adName});
}

std::optional<Rect> AdBridge::askForRect(std::string_view function, const NativeArguments& arguments) {
    if (!mContext) return std::nullopt;
    const NativeValue answer = mContext->call(function, arguments);
    // An answer of any other type counts as no rectangle.
    if (const Rect* rect = std::get_if<Rect>(&answer)) return *rect;
    return std::nullopt;
}

void AdBridge::stopTimer(const std::string& adName) {
    // Events can name an ad that is not in the map, and such a name is passed over.
    if (const auto banner = mAdMap.find(adName); banner != mAdMap.end()) banner->second.stopTimer();
}

void AdBridge::onStatus(const std::string& code, const std::string& level) {
    const AdBridgeEvent event = decode(code, level);
    // The timer stops before the listeners run. A listener may show the banner again, and stopping
    // afterwards would end the timer it has just started.
    if (answersShow(code)) stopTimer(event.adName);
    debugLine(event.type, event.adName, event.infoMessage.value_or("null"));
    // A code that nobody listens to gets an empty entry here, and the event goes nowhere.
    mEvents[code].emit(event);
}

}  // namespace tilvane
