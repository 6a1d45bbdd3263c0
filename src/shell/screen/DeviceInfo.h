#pragma once

#include "base/Service.h"
#include "platform/device/Capabilities.h"

namespace tilvane {

enum class Os { IPhone, IPad, IPod, Android, Windows, Mac, Other };

struct OsInfo {
    Os os = Os::Other;

    // The version of iOS; 0 elsewhere.
    int major = 0;
    int minor = 0;
    int patch = 0;

    bool operator==(const OsInfo&) const = default;
};

// The device's family and its version of iOS, told once from what the device says about its system. The application
// owns it.
class DeviceInfo : public Service<DeviceInfo> {
public:
    explicit DeviceInfo(const DeviceDescription& device) : mInfo(getOSInfo(device)) {}

    static OsInfo getOSInfo(const DeviceDescription& device);

    bool isIPhone() const { return mInfo.os == Os::IPhone; }
    bool isIPad() const { return mInfo.os == Os::IPad; }
    bool isIPod() const { return mInfo.os == Os::IPod; }
    bool isIOS() const { return isIPhone() || isIPad() || isIPod(); }
    bool isIOS7Later() const { return isIOS() && mInfo.major >= 7; }
    bool isAndroid() const { return mInfo.os == Os::Android; }
    bool isSmartPhone() const { return isAndroid() || isIOS(); }

    // Windows or Mac only; any desktop is `!isSmartPhone()`.
    bool isPC() const { return mInfo.os == Os::Windows || mInfo.os == Os::Mac; }

private:
    OsInfo mInfo;
};

}  // namespace tilvane
