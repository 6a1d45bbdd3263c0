#pragma once

#include "base/Clock.h"
#include "base/DeploymentSettings.h"
#include "base/KeyValueStore.h"
#include "platform/device/Capabilities.h"
#include "platform/device/Lifecycle.h"
#include "support/FakeBrowser.h"
#include "support/FakeNative.h"
#include "support/TestFolders.h"

namespace tilvane::test {

constexpr const char* IOS = "Some iOS";
constexpr const char* ANDROID = "Android phone";
constexpr const char* DESKTOP = "Linux";

// A device with a fake native side. Even as a desktop it offers the extension, so that a call which should not be made
// there is seen.
class FakeDevice : public FakeNative {
public:
    explicit FakeDevice(const std::string& manufacturer, const std::string& language = "ja")
        : capabilities({.manufacturer = manufacturer, .language = language}) {}

    Clock clock;
    Lifecycle lifecycle;
    KeyValueStore stores;
    Capabilities capabilities;
    DeploymentSettings settings{assetDir()};
    FakeBrowser browser;
};

}  // namespace tilvane::test
