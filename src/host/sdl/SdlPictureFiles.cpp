#include "host/sdl/SdlPictureFiles.h"

#include <SDL_image.h>

#include "host/sdl/SdlFileStream.h"
#include "host/sdl/SdlSurface.h"

namespace tilvane {

std::optional<Bitmap> SdlPictureFiles::read(const std::filesystem::path& file) {
    const SdlHandle<SDL_Surface> decoded(IMG_Load_RW(openFileStream(file), 1), SDL_FreeSurface);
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
