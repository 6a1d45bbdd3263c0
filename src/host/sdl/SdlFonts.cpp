#include "host/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "host/sdl/SdlFileStream.h"
#include "host/sdl/SdlHandle.h"

namespace tilvane {
namespace {

// Large enough that rounding to whole pixels does not show in a width.
constexpr int MEASURING_SIZE = 1000;

SdlHandle<TTF_Font> openFont(const std::filesystem::path& file, int hinting) {
    // The library counts its users, and each font is one.
    if (TTF_Init() != 0) throw sdlFailure("cannot draw text");
    // The font reads from its stream for as long as it lives, and closes it.
    TTF_Font* font = TTF_OpenFontRW(openFileStream(file), 1, MEASURING_SIZE);
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("cannot read " + file.string());
    }
    TTF_SetFontHinting(font, hinting);
    return {font, [](TTF_Font* opened) {
                TTF_CloseFont(opened);
                TTF_Quit();
            }};
}

// Sizes are whole points, so a size of one point at some resolution stands for a fractional one, on each axis.
unsigned resolutionFor(double pixels) {
    constexpr double POINTS_PER_INCH = 72;
    return static_cast<unsigned>(std::lround(std::max(pixels, 1.0) * POINTS_PER_INCH));
}

}  // namespace

class SdlFonts::OpenFace {
public:
    explicit OpenFace(const std::filesystem::path& file)
        : mMeasuring(openFont(file, TTF_HINTING_NONE)), mDrawing(openFont(file, TTF_HINTING_LIGHT)) {}

    TTF_Font* forMeasuring() { return mMeasuring.get(); }

    TTF_Font* forDrawing(double sizeX, double sizeY) {
        // A change of size empties the font's glyph cache.
        const std::pair resolution{resolutionFor(sizeX), resolutionFor(sizeY)};
        if (std::exchange(mResolution, resolution) != resolution) {
            TTF_SetFontSizeDPI(mDrawing.get(), 1, resolution.first, resolution.second);
        }
        return mDrawing.get();
    }

private:
    SdlHandle<TTF_Font> mMeasuring;
    SdlHandle<TTF_Font> mDrawing;
    std::pair<unsigned, unsigned> mResolution;
};

SdlFonts::SdlFonts(const std::filesystem::path& assetDir)
    : mFaces{std::make_unique<OpenFace>(assetDir / "fonts/migmix-1p-regular.ttf"),
             std::make_unique<OpenFace>(assetDir / "fonts/migmix-1p-bold.ttf")} {}

SdlFonts::~SdlFonts() = default;

double SdlFonts::measure(Face face, const std::string& run) {
    int width = 0;
    TTF_SizeUTF8(mFaces[static_cast<int>(face)]->forMeasuring(), run.c_str(), &width, nullptr);
    return static_cast<double>(width) / MEASURING_SIZE;
}

Fonts::Glyphs SdlFonts::rasterise(Face face, const std::string& run, double sizeX, double sizeY) {
    ++mRasterisations;
    TTF_Font* font = mFaces[static_cast<int>(face)]->forDrawing(sizeX, sizeY);
    // The palette of a shaded surface runs from the background to the foreground, so its indexes are the coverage.
    const SdlHandle<SDL_Surface> surface(TTF_RenderUTF8_Shaded(font, run.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
                                         SDL_FreeSurface);
    if (!surface) return {};
    Glyphs glyphs{surface->w, surface->h, TTF_FontAscent(font)};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        glyphs.coverage.insert(glyphs.coverage.end(), row, row + surface->w);
    }
    return glyphs;
}

}  // namespace tilvane
