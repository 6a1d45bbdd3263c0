#pragma once

#include <memory>
#include <string_view>

#include "base/Service.h"
#include "platform/device/ExtensionContext.h"

namespace tilvane {

// The native code packaged with the app, each piece under its id. Only a phone's host owns one, and it outlives the
// contexts it creates.
class NativeExtensions : public Service<NativeExtensions> {
public:
    virtual ~NativeExtensions() = default;

    // Null for an id that is not packaged.
    virtual std::unique_ptr<ExtensionContext> createContext(std::string_view extensionId) = 0;
};

}  // namespace tilvane
