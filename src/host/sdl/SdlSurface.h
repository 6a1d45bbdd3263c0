#pragma once

#include <SDL.h>

#include "host/sdl/SdlHandle.h"
#include "platform/display/Bitmap.h"

// The way from a Bitmap to SDL's surfaces.
// It includes SDL, so only the sources of this folder may include it.
namespace tilvane {

// A surface that shares the bitmap's pixels, for as long as the bitmap lives.
inline SdlHandle<SDL_Surface> surfaceOver(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface};
}

}  // namespace tilvane
