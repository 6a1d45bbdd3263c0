/*
 * Answers the game's ad calls by function name and shows boxes and sheets in place of ads, store
 * and web pages. Each call is first announced through mCalled, then answered at once or passed to
 * the banner, native ad or sheet code. Banners and native ads live in maps under the caller's name
 * for them, and each entry owns its box. Events go back through raiseLater, so they reach the game
 * after the call has returned.
 */
#include "host/phone/StandInAdBridge.h"

#include <cmath>

#include "base/Clock.h"
#include "host/phone/PhoneModel.h"
#include "platform/display/Display.h"

namespace tilvane {
namespace {

constexpr const char* AD_DETAIL = "Stand-in. No ad network is connected.";

const std::string& textAt(const NativeArguments& arguments, std::size_t index) {
    // A missing argument, or one of another type, throws.
    return std::get<std::string>(arguments.at(index));
}

// The standard banner of 320 by 50 points.
Rect bannerRect(bool isOnTop) {
    const Rect screen = screenRect();
    // On a screen of 750 by 1334 pixels a point is 2 pixels, so the banner is 640 by 100 at x 55,
    // and at y 1234 when it is at the bottom.
    const double width = std::round(320 * pixelsPerPoint());
    const double height = std::round(50 * pixelsPerPoint());
    return {std::round((screen.width - width) / 2), isOnTop ? 0 : screen.height - height, width, height};
}

// "Load" for both "FBNativeAdLoad" and "AdMobNativeAdLoad"; empty for a function of another kind.
std::string_view nativeAdVerb(std::string_view function) {
    for (const std::string_view prefix : {"FBNativeAd", "AdMobNativeAd"}) {
        if (function.starts_with(prefix)) return function.substr(prefix.size());
    }
    return {};
}

}  // namespace

// The functions that are not named here, such as the rating prompt and the version check, have nothing to show.
NativeValue StandInAdBridge::call(std::string_view function, const NativeArguments& arguments) {
    mCalled.emit(function, arguments);
    if (function == "GetScreenRect") return screenRect();
    if (function == "GetAdScreenRect") return bannerRect(textAt(arguments, 1) == "TOP");
    if (function == "CreateBanner") {
        // Creating a banner again keeps the existing one, with its position and box.
        mBanners.try_emplace(textAt(arguments, 0));
        return true;
    }
    if (function == "OpenAppStore") {
        openSheet("onAppStore", "App Store", "App " + textAt(arguments, 0));
    } else if (function == "OpenWebView") {
        // Has to be tested before the prefixes, which would read it as a verb "HideAll" for a
        // single placement.
        openSheet("onWebView", "Web view", textAt(arguments, 1) + "\n" + textAt(arguments, 0));
    } else if (function == "FBNativeAdHideAll") {
        // The ids come from the map itself, so the lookup in onNativeAdCall adds no entry during
        // this loop.
        for (const auto& [id, placement] : mPlacements) onNativeAdCall("Hide", {id});
    } else if (const std::string_view verb = nativeAdVerb(function); !verb.empty()) {
        onNativeAdCall(verb, arguments);
    } else if (function.ends_with("Banner") || function == "SetPosition" || function == "Destroy") {
        onBannerCall(function, arguments);
    }
    return {};
}

void StandInAdBridge::onBannerCall(std::string_view function, const NativeArguments& arguments) {
    const auto found = mBanners.find(textAt(arguments, 0));
    // Calls for a banner that was not created, or is already destroyed, do nothing.
    if (found == mBanners.end()) return;
    Banner& banner = found->second;
    if (function == "SetPosition") banner.isOnTop = textAt(arguments, 2) == "TOP";
    if (function == "ShowBanner") showBanner(found->first, banner);
    if (function == "HideBanner") banner.box.reset();
    // Stays last, since erasing the entry ends the banner reference and destroys its box.
    if (function == "Destroy") mBanners.erase(found);
}

void StandInAdBridge::showBanner(const std::string& name, Banner& banner) {
    // Replaces a box already shown. The place function holds its own copy of isOnTop, so a changed
    // position takes effect at the next ShowBanner.
    banner.box.emplace(StandInBox::Depth::Ad, StandInBox::Look{name + " banner", AD_DETAIL},
                       [isOnTop = banner.isOnTop] { return bannerRect(isOnTop); });
    // The first showing of a banner raises one event, and each later showing the other.
    raiseLater(std::exchange(banner.hasReceivedAd, true) ? "onReceiveAd" : "onAdRecivedFirst", name);
}

void StandInAdBridge::onNativeAdCall(std::string_view verb, const NativeArguments& arguments) {
    // The first call for an id creates its placement, so Load and Show may come in either order.
    Placement& placement = mPlacements[textAt(arguments, 0)];
    if (verb == "Load") placement.isLoaded = true;
    if (verb == "Hide") placement.frame.reset();
    if (verb == "Suppress") placement.isSuppressed = true;
    if (verb == "Resume") placement.isSuppressed = false;
    if (verb == "Show") {
        const auto length = [&](std::size_t index) -> double { return std::get<int>(arguments.at(index)); };
        // Arguments 1 to 4 are the area, 5 is the alpha and 6 the color as hexadecimal text:
        // "FF8000" becomes 0xFF8000.
        placement.frame = {.area = {length(1), length(2), length(3), length(4)},
                           .color = static_cast<Color>(std::stoul(textAt(arguments, 6), nullptr, 16)),
                           .alpha = std::get<double>(arguments.at(5))};
    }

    // The box is rebuilt from the stored state after every verb. A Show before Load only keeps the
    // frame, and the box appears with Load. Suppress removes the box but not the frame, so Resume
    // brings it back.
    placement.box.reset();
    if (!placement.isLoaded || !placement.frame || placement.isSuppressed) return;
    const Placement::Frame& frame = *placement.frame;
    // The area is captured by value and converted from design units at each layout, so the box
    // follows the game's stage when that is resized.
    placement.box.emplace(StandInBox::Depth::Ad, StandInBox::Look{"Native ad", AD_DETAIL, frame.color, frame.alpha},
                          [area = frame.area] { return Display::i().stage().pixelTransform().boundsOf(area); });
}

void StandInAdBridge::openSheet(const std::string& event, const std::string& title, const std::string& detail) {
    // If the sheet does not open, neither event is raised.
    if (!mSheet.open(title, detail)) return;
    raiseLater(event + "Open");
    mSheetClosed = mSheet.closed.connectOnce([this, event] { raiseLater(event + "Close"); });
}

void StandInAdBridge::raiseLater(std::string code, std::string level) {
    // The lambda owns its strings, because the caller's may be gone when it runs.
    mPendingStatus +=
        Clock::i().after(0, [this, code = std::move(code), level = std::move(level)] { status.emit(code, level); });
}

}  // namespace tilvane
