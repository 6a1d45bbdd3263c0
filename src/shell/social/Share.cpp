/*
 * Sends a message to a native composer or share sheet if the phone has a bridge for it, and
 * otherwise opens the service's web page with the text in its address. `twitter` and `facebook`
 * try `shareOnPhone` first, while `line` tries `nativeShare`, on Android alone. The picture goes
 * just to the bridge; the web pages get none.
 */
#include "shell/social/Share.h"

#include <string_view>

#include "base/DeploymentSettings.h"
#include "base/Format.h"
#include "platform/device/Browser.h"
#include "platform/device/ShareBridge.h"
#include "shell/Config.h"
#include "shell/screen/DeviceInfo.h"

namespace tilvane::share {
namespace {

// "+" is encoded too: a query reads a bare one as a blank, and a score would lose its sign.
std::string percentEncode(std::string_view text) {
    // Works byte by byte, so a character of several bytes becomes several escapes. A blank becomes
    // "%20".
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@-_.*/";

    std::string encoded;
    for (const char letter : text) {
        if (PLAIN.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += '%' + hexDigits(letter);
        }
    }
    return encoded;
}

std::string withLink(const std::string& message, char separator, const std::string& url) {
    return url.empty() ? message : message + separator + url;
}

ShareBridge* phoneBridge() {
    return DeviceInfo::i().isSmartPhone() ? ShareBridge::find() : nullptr;
}

// The network's own composer on iOS and the share sheet on Android; false anywhere else.
bool shareOnPhone(ShareBridge::Network network, const ShareRecord& record) {
    ShareBridge* bridge = phoneBridge();
    if (!bridge) return false;
    if (DeviceInfo::i().isIOS()) {
        bridge->compose(network, record);
    } else {
        bridge->showSheet(record);
    }
    // True means that the bridge was asked, not that the user shared anything; it keeps the caller
    // from opening the web page as well.
    return true;
}

}  // namespace

void twitter(const std::string& message, const std::string& url, std::optional<Bitmap> image) {
    if (shareOnPhone(ShareBridge::Network::Twitter, {message, url, std::move(image)})) return;
    openInBrowser(DeploymentSettings::i().twitterHost +
                  "/intent/tweet?text=" + percentEncode(withLink(message, ' ', url)));
}

void facebook(const std::string& message, const std::string& url, std::optional<Bitmap> image) {
    if (shareOnPhone(ShareBridge::Network::Facebook, {message, url, std::move(image)})) return;
    openInBrowser(DeploymentSettings::i().facebookHost + "/share.php?u=" + url + "&t=" + percentEncode(message));
}

void line(const std::string& message, const std::string& url, std::optional<Bitmap> image) {
    // The order matters: `nativeShare` opens the sheet as it is asked, so the Android test must
    // come first to keep iOS on the web link.
    if (DeviceInfo::i().isAndroid() && nativeShare(message, url, std::move(image))) return;
    openInBrowser(DeploymentSettings::i().lineHost + "/R/msg/text/?" + percentEncode(withLink(message, ' ', url)));
}

bool nativeShare(const std::string& message, const std::string& url, std::optional<Bitmap> image) {
    ShareBridge* bridge = phoneBridge();
    if (!bridge) return false;
    if (DeviceInfo::i().isIOS()) {
        // On iOS the link goes into the message on a line of its own and the record's link stays
        // empty. Without a link the message is unchanged.
        bridge->showSheet({withLink(message, '\n', url), "", std::move(image)});
    } else {
        bridge->showSheet({message, url, std::move(image)});
    }
    return true;
}

void recommendFriends() {
    // The result is ignored, so without a share bridge nothing happens and no web page opens
    // instead.
    nativeShare(_(Config::APP_RECOMMEND_MSG), DeploymentSettings::i().shortLink);
}

}  // namespace tilvane::share
