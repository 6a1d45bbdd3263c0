#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Service.h"

namespace tilvane {

// The developer console's slot, as the layers under it see it. A console fills the slot while it exists; the shipped
// game creates none, so writers go through `Console::find()` or `printToConsole`.
class Console : public Service<Console> {
public:
    virtual ~Console() = default;

    virtual void println(std::string_view line) = 0;

    // Gets each command that the console does not know, with its parameters joined by blanks.
    std::function<void(const std::string& command, const std::string& params)> notCommandCallback;
};

inline void printToConsole(std::string_view line) {
    if (Console* console = Console::find()) console->println(line);
}

}  // namespace tilvane
