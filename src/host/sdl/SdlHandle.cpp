#include "host/sdl/SdlHandle.h"

#include <SDL.h>

namespace tilvane {

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace tilvane
