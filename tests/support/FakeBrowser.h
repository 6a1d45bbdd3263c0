#pragma once

#include <string>
#include <vector>

#include "platform/device/Browser.h"

namespace tilvane::test {

// The system's browser, as a list of the links it was given.
// The test's host or device owns it.
struct FakeBrowser : Browser {
    void open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace tilvane::test
