#pragma once

#include <string>

namespace tilvane {

// One entry of the cross-promotion list, with its title and links made for this device. The MyAdConfig owns it, and the
// widgets point at it.
struct MyAd {
    std::string name;
    std::string text;      // the title, in the device's language
    std::string imageUrl;  // the banner and the icon, relative to the assets
    std::string iconUrl;
    std::string appStoreId;
    std::string andUrl;  // empty for an app without an Android version
    std::string siteUrl;
};

}  // namespace tilvane
