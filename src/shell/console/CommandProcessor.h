#pragma once

#include <string>
#include <vector>

namespace tilvane {

// Runs the developer-console commands that it is registered for. The console does not own its processors: each
// unregisters before it is destroyed.
class CommandProcessor {
public:
    using Params = std::vector<std::string>;

    virtual ~CommandProcessor() = default;

    virtual void processCommand(const std::string& command, const Params& params) = 0;
};

}  // namespace tilvane
