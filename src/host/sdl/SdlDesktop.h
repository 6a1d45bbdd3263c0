#pragma once

#include <filesystem>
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

// `pixelRatio` is the pixels to one of the desktop's own points: 2 on a display of double density.
DeviceDescription describeDesktop(double pixelRatio);

}  // namespace tilvane
