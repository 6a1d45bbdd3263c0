/*
 * Starts a part of SDL with stderr pointed at nowhere, and on destruction undoes only a start that
 * succeeded.
 */
#include "host/sdl/SdlSubsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace tilvane {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : mFlags(flags) {
    withoutStderr([this] { mStarted = SDL_InitSubSystem(mFlags) == 0; });
}

SdlSubsystem::~SdlSubsystem() {
    if (mStarted) SDL_QuitSubSystem(mFlags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void withoutStderr(const std::function<void()>& probe) {
    // The duplicate keeps the real stderr open, so that the second dup2 can put it back after the
    // probe.
    const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    probe();
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace tilvane
