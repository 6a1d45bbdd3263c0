#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Service.h"

namespace tilvane {

// Measures and draws the game's two faces, for one run of valid UTF-8 at a time.
// The host owns it.
class Fonts : public Service<Fonts> {
public:
    enum class Face { Regular, Bold };

    // How much of each pixel the glyphs cover, row by row. The baseline lies under the first `ascent` rows.
    struct Glyphs {
        int width = 0;
        int height = 0;
        int ascent = 0;
        std::vector<std::uint8_t> coverage;
    };

    virtual ~Fonts() = default;

    // The kerned width at a font size of 1.
    virtual double measure(Face face, const std::string& run) = 0;

    // The font size is given in pixels for each axis.
    virtual Glyphs rasterise(Face face, const std::string& run, double sizeX, double sizeY) = 0;
};

}  // namespace tilvane
