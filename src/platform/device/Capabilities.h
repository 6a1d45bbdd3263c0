#pragma once

#include <filesystem>
#include <string>

#include "base/Service.h"

namespace tilvane {

// What the device says about itself, in its own words.
struct DeviceDescription {
    std::string os;            // "Linux", "iPhone OS 9.3.5 iPhone7,2"
    std::string version;       // begins with "AND" on Android
    std::string manufacturer;  // holds "iOS" or "Android" on the phones
    std::string language;      // "ja", "en"
    double screenDpi = 96;
    std::filesystem::path assetDir;
};

// The description of the device the game runs on. The ads tell the platform by its manufacturer, the shell by its
// system (see DeviceInfo). The application owns it.
class Capabilities : public DeviceDescription, public Service<Capabilities> {
public:
    explicit Capabilities(DeviceDescription description) : DeviceDescription(std::move(description)) {}

    bool isMadeForIOS() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isMadeForAndroid() const { return manufacturer.find("Android") != std::string::npos; }
};

}  // namespace tilvane
