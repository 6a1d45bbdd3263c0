#pragma once

#include <cstdint>
#include <vector>

namespace tilvane {

// Pixels in memory, row by row, as 0xAARRGGBB with straight alpha.
// A plain value: a copy copies the pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace tilvane
