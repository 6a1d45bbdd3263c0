#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdBridgeEvent.h"
#include "ads/AdInfo.h"
#include "ads/NativeAdFrame.h"
#include "platform/device/ExtensionContext.h"

namespace tilvane {

// A banner is always centred across the screen.
enum class BannerPosition { Top, Bottom };

// The one door to the app's native code on a phone: banners, native ads, the store sheet, the web view, the rating
// prompt and the version check. Anywhere else a call answers false or none at once. The AdMediation owns it.
class AdBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.wenlora.bridge.AdBridge";

    using Ids = std::vector<std::string>;
    using Listener = std::function<void(const AdBridgeEvent&)>;

    AdBridge();
    AdBridge(const AdBridge&) = delete;
    AdBridge& operator=(const AdBridge&) = delete;

    Connection listen(std::string_view type, Listener listener);
    Connection listenOnce(std::string_view type, Listener listener);

    // A banner keeps the ids and the timeout of its creation. With a timeout of 0 it never times out.
    bool createBanner(const std::string& adName, const Ids& ids, double timeoutSeconds);
    bool showBanner(const std::string& adName, const std::optional<Ids>& ids = {},
                    std::optional<BannerPosition> position = {}, double timeoutSeconds = 0);
    bool hideBanner(const std::string& adName);
    bool setPosition(const std::string& adName, BannerPosition position);
    bool pause(const std::string& adName);
    bool resume(const std::string& adName);
    bool destroy(const std::string& adName);

    // In screen pixels.
    std::optional<Rect> getScreenRect();
    std::optional<Rect> getAdScreenRect(BannerPosition position);

    // iOS only.
    bool openAppStore(const std::string& appStoreId);

    // The native web view on iOS, the system's browser elsewhere.
    bool openWebView(const std::string& url, const std::string& title = "", const std::string& style = "White");

    bool iVersionLoad();
    bool rateExecute(const std::string& appId, int day, int times, int remindDay, bool debug);

    bool fBNativeAdLoad(const std::string& placementID);
    bool fBNativeAdShow(const std::string& placementID, const NativeAdFrame& frame);
    bool fBNativeAdHide(const std::string& placementID);
    bool fBNativeAdHideAll();
    bool fBNativeAdSuppress(const std::string& placementID);
    bool fBNativeAdResume(const std::string& placementID);

    bool adMobConfigure(const std::string& id);
    bool adMobNativeAdLoad(const std::string& unitID);
    bool adMobNativeAdShow(const std::string& unitID, const NativeAdFrame& frame);
    bool adMobNativeAdHide(const std::string& unitID);
    bool adMobNativeAdSuppress(const std::string& unitID);
    bool adMobNativeAdResume(const std::string& unitID);

    // Raises the timeout as if the native side had.
    void onShowTimerTimeout(const std::string& adName);

    // Closes the line to the native side; the bridge then behaves as it does on a desktop.
    void dispose();

private:
    bool call(std::string_view function, const NativeArguments& arguments);
    bool callOnIOS(std::string_view function, const NativeArguments& arguments);
    bool callForBanner(std::string_view function, const std::string& adName);
    std::optional<Rect> askForRect(std::string_view function, const NativeArguments& arguments);
    void stopTimer(const std::string& adName);
    void onStatus(const std::string& code, const std::string& level);

    bool mIsIOS;
    std::unique_ptr<ExtensionContext> mContext;  // null where the bridge is unsupported
    Connection mStatus;
    std::map<std::string, AdInfo> mAdMap;
    std::map<std::string, Signal<const AdBridgeEvent&>> mEvents;
};

}  // namespace tilvane
