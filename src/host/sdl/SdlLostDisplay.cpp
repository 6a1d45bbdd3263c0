#include "host/sdl/SdlLostDisplay.h"

#include <cstdio>
#include <exception>

#include <X11/Xlib.h>
#include <unistd.h>

#include "platform/device/Lifecycle.h"

namespace tilvane {
namespace {

// Xlib calls this from whichever of its calls found the connection gone, and ends the process if it returns. SDL is
// then somewhere inside a call to Xlib and can go no further, and neither may anything that would draw or ask the
// server: closing draws nothing, and the process ends without returning to SDL or tearing it down.
int closeAndExit(::Display* display) {
    try {
        if (Lifecycle* lifecycle = Lifecycle::find()) lifecycle->close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tilvane: %s\n", error.what());
    }
    std::fprintf(stderr, "tilvane: lost the display %s\n", DisplayString(display));
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

SdlLostDisplay::SdlLostDisplay() : mPrevious(XSetIOErrorHandler(closeAndExit)) {}

SdlLostDisplay::~SdlLostDisplay() {
    XSetIOErrorHandler(mPrevious);
}

}  // namespace tilvane
