#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Signal.h"
#include "platform/display/Geometry.h"

namespace tilvane {

// What can pass to and from native code. The first alternative is null.
using NativeValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>, Rect>;
using NativeArguments = std::vector<NativeValue>;

// An open line to one piece of a phone's native code: functions called by name, and status events coming back.
// Whoever asked NativeExtensions for it owns it; destroying it disposes the native side.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    virtual NativeValue call(std::string_view function, const NativeArguments& arguments) = 0;

    // A code and a level. Raised from the event loop, never from inside a call.
    Signal<const std::string&, const std::string&> status;
};

}  // namespace tilvane
