#pragma once

#include <map>

#include "base/Clock.h"
#include "base/DeploymentSettings.h"
#include "base/KeyValueStore.h"
#include "platform/device/Browser.h"
#include "platform/device/Capabilities.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/NativeExtensions.h"
#include "support/NativeCalls.h"
#include "support/TestFolders.h"

namespace tilvane::test {

constexpr const char* IOS = "Some iOS";
constexpr const char* ANDROID = "Android phone";
constexpr const char* DESKTOP = "Linux";

// A device whose native side records every call, answers what it is told to and raises only the statuses it is given.
// Even as a desktop it offers the extension, so that a call which should not be made there is seen.
class FakeDevice : public NativeExtensions, public Browser {
public:
    explicit FakeDevice(const std::string& manufacturer, const std::string& language = "ja")
        : capabilities({.manufacturer = manufacturer, .language = language}) {}

    std::unique_ptr<ExtensionContext> createContext(std::string_view extensionId) override {
        if (extensionId != "com.wenlora.bridge.AdBridge") return nullptr;
        auto context = std::make_unique<Context>(*this);
        mContext = context.get();
        return context;
    }

    void open(const std::string& url) override { links.push_back(url); }
    void raise(const std::string& code, const std::string& level) { mContext->status.emit(code, level); }

    Clock clock;
    Lifecycle lifecycle;
    KeyValueStore stores;
    Capabilities capabilities;
    DeploymentSettings settings{assetDir()};
    NativeCalls calls;
    std::vector<std::string> links;
    std::map<std::string, NativeValue> answers = {{"CreateBanner", true}};

private:
    struct Context : ExtensionContext {
        explicit Context(FakeDevice& owner) : device(owner) {}

        NativeValue call(std::string_view function, const NativeArguments& arguments) override {
            device.calls.record(function, arguments);
            return device.answers[std::string(function)];
        }

        FakeDevice& device;
    };

    Context* mContext = nullptr;
};

}  // namespace tilvane::test
