#pragma once

#include <string>
#include <vector>

#include "base/DebugOutput.h"

namespace tilvane::test {

// Collects the debug output while it exists.
struct DebugLog {
    std::vector<std::string> lines;
    DebugOutput output{[this](const std::string& line) { lines.push_back(line); }};
};

}  // namespace tilvane::test
