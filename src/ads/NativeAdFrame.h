#pragma once

#include <string>

namespace tilvane {

// Where a native ad goes, in design units from the top-left corner of the app area, and how its backing is drawn.
// A popup works it out and passes it by value.
struct NativeAdFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double alpha = 1;
    std::string color = "000000";
};

}  // namespace tilvane
