#include "host/sdl/SdlPictureFiles.h"

#include <array>
#include <cstdint>
#include <string_view>

#include <SDL_image.h>

#include "base/DebugOutput.h"
#include "host/sdl/SdlFileStream.h"
#include "host/sdl/SdlSurface.h"

namespace tilvane {
namespace {

// Every picture of ours is a PNG, and read as nothing else: a decoder takes memory for every pixel that a header
// declares before it reads one, and only the PNG's header is looked at first. A small file that declares 100,000 pixels
// a side would have it ask for 40 GB.
enum class Header { Usable, NoPng, TooLarge };

Header readHeader(SDL_RWops* stream) {
    using namespace std::literals;
    constexpr std::string_view START = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    std::array<unsigned char, START.size() + 8> header{};
    const bool isPng = SDL_RWread(stream, header.data(), header.size(), 1) == 1 &&
                       std::string_view(reinterpret_cast<const char*>(header.data()), START.size()) == START;
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    if (!isPng) return Header::NoPng;
    const auto side = [&](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    const bool isTooLarge =
        side(START.size()) > SdlPictureFiles::LARGEST_SIDE || side(START.size() + 4) > SdlPictureFiles::LARGEST_SIDE;
    return isTooLarge ? Header::TooLarge : Header::Usable;
}

}  // namespace

std::optional<Bitmap> SdlPictureFiles::read(const std::filesystem::path& file) {
    SDL_RWops* stream = openFileStream(file);
    if (!stream) return std::nullopt;
    const Header header = readHeader(stream);
    if (header != Header::Usable) {
        SDL_RWclose(stream);
        if (header == Header::NoPng) debugLine(file.string(), "is no PNG");
        if (header == Header::TooLarge) debugLine(file.string(), "is larger than", LARGEST_SIDE, "pixels a side");
        return std::nullopt;
    }
    const SdlHandle<SDL_Surface> decoded(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    Bitmap bitmap{decoded->w, decoded->h,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(decoded->w) * decoded->h)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

bool SdlPictureFiles::writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const auto surface = surfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace tilvane
