#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tilvane {

// A status of the native side, decoded. Its type is the native code, which need not be one of those named here.
// The AdBridge makes it, and it lasts while the listeners run.
struct AdBridgeEvent {
    static constexpr std::string_view RECEIVE_AD = "onReceiveAd";
    static constexpr std::string_view RECEIVE_AD_FIRST = "onAdRecivedFirst";  // the native side's spelling
    static constexpr std::string_view RECEIVE_AD_FAILED = "onFailedToReceiveAd";
    static constexpr std::string_view ETC = "onEtc";
    static constexpr std::string_view APP_STORE_OPEN = "onAppStoreOpen";
    static constexpr std::string_view APP_STORE_CLOSE = "onAppStoreClose";
    static constexpr std::string_view WEB_VIEW_OPEN = "onWebViewOpen";
    static constexpr std::string_view WEB_VIEW_CLOSE = "onWebViewClose";
    static constexpr std::string_view SHOW_AD_TIMEOUT = "onShowAdTimeout";

    std::string type;
    std::string adName;
    std::optional<std::string> infoMessage;
};

}  // namespace tilvane
