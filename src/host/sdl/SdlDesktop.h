#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/Browser.h"
#include "platform/device/Capabilities.h"
#include "platform/device/Clipboard.h"

// What the desktop offers besides a window and sound: a browser, a clipboard, its folders and its description. The
// program owns the two services.
namespace tilvane {

class SdlBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

class SdlClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
};

// share/tilvane beside the folder that the program is in.
std::filesystem::path programAssetDir();

// Made if need be. Throws when it cannot be.
std::filesystem::path userDataDir();

// HOME where it is an absolute path, else the account's home where that is one; none where neither is.
std::optional<std::filesystem::path> homeFolder(const char* home, const std::optional<std::string>& accountHome);

// `pixelRatio` is the pixels to one of the desktop's own points: 2 on a display of double density.
DeviceDescription describeDesktop(double pixelRatio);

}  // namespace tilvane
