#pragma once

#include <map>

#include "platform/device/NativeExtensions.h"
#include "support/NativeCalls.h"

namespace tilvane::test {

// The native side of the ad bridge: it records every call, answers what it is told to and raises only the statuses it
// is given.
class FakeNative : public NativeExtensions {
public:
    std::unique_ptr<ExtensionContext> createContext(std::string_view extensionId) override {
        if (extensionId != "com.wenlora.bridge.AdBridge") return nullptr;
        auto context = std::make_unique<Context>(*this);
        mContext = context.get();
        return context;
    }

    void raise(const std::string& code, const std::string& level = {}) { mContext->status.emit(code, level); }

    NativeCalls calls;
    std::map<std::string, NativeValue> answers = {{"CreateBanner", true}};

private:
    struct Context : ExtensionContext {
        explicit Context(FakeNative& owner) : native(owner) {}

        NativeValue call(std::string_view function, const NativeArguments& arguments) override {
            native.calls.record(function, arguments);
            return native.answers[std::string(function)];
        }

        FakeNative& native;
    };

    Context* mContext = nullptr;
};

}  // namespace tilvane::test
