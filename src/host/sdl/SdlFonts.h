#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "platform/device/Fonts.h"

namespace tilvane {

// The two faces from the assets' font folder. Each is opened once to measure and once to draw, whatever the sizes.
// The program, or a test's host, owns it.
class SdlFonts : public Fonts {
public:
    // Throws when a font cannot be read.
    explicit SdlFonts(const std::filesystem::path& assetDir);
    ~SdlFonts() override;

    double measure(Face face, const std::string& run) override;
    Glyphs rasterise(Face face, const std::string& run, double sizeX, double sizeY) override;

    // How many runs have been rasterised so far.
    int rasterisations() const { return mRasterisations; }

private:
    class OpenFace;

    std::array<std::unique_ptr<OpenFace>, 2> mFaces;
    int mRasterisations = 0;
};

}  // namespace tilvane
