/*
 * Sorts a device into a family by searching its lower-cased system text, and reads the version
 * numbers if it runs iOS.
 */
#include "shell/screen/DeviceInfo.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/Format.h"

namespace tilvane {
namespace {

constexpr std::string_view IOS_MARK = "iphone os";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Reads a text such as "iphone os 9.3.5 iphone7,2".
OsInfo readIOS(std::string_view os) {
    // The mark says "iphone" on every iOS device, so an iPod or iPad is told by its model name.
    // The text must contain the mark, as `getOSInfo` has checked.
    OsInfo info{.os = Os::IPhone};
    if (contains(os, "ipod")) info.os = Os::IPod;
    if (contains(os, "ipad")) info.os = Os::IPad;

    std::string_view version = os.substr(os.find(IOS_MARK) + IOS_MARK.size());
    if (version.starts_with(' ')) version.remove_prefix(1);
    version = version.substr(0, version.find(' '));
    // "8.1" gives 8 and 1 and leaves patch at 0, since a part without digits changes nothing. The
    // `min` keeps the last part, which has no dot after it, from cutting past the end.
    for (int* number : {&info.major, &info.minor, &info.patch}) {
        const std::string_view part = version.substr(0, version.find('.'));
        std::from_chars(part.data(), part.data() + part.size(), *number);
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    return info;
}

}  // namespace

OsInfo DeviceInfo::getOSInfo(const DeviceDescription& device) {
    const std::string os = lowerCase(device.os);
    if (contains(os, IOS_MARK)) return readIOS(os);
    if (contains(os, "windows")) return {.os = Os::Windows};
    if (contains(os, "mac")) return {.os = Os::Mac};
    if (lowerCase(device.version).starts_with("and")) return {.os = Os::Android};
    return {};
}

}  // namespace tilvane
