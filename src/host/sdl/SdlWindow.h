#pragma once

#include <optional>
#include <string>

#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlSubsystem.h"

struct SDL_Cursor;

namespace tilvane {

// The desktop's window and its Renderer. Whatever the window's shape, the game gets a screen of a phone's shape in the
// middle of it. The program makes it before the application.
class SdlWindow {
public:
    // In the desktop's points.
    struct Size {
        int width;
        int height;
    };

    // Without a size it suits the display. Throws when there is no display.
    SdlWindow(const std::string& title, std::optional<Size> size);

    void setIcon(const Bitmap& icon);
    void showHandCursor(bool hand);
    bool hasFocus() const;
    double pixelRatio() const;

    // The game's screen, in the window's pixels.
    const PixelRect& screen() const { return mScreen; }

    // Places the screen anew after the window has changed its size.
    void refit();

    // From a point of the window to a pixel of the screen.
    Point toScreen(int x, int y) const;

private:
    SdlSubsystem mVideo;
    SdlHandle<SDL_Window> mWindow;
    SdlRenderer mRenderer;
    SdlHandle<SDL_Cursor> mHandCursor;
    PixelRect mScreen;
};

}  // namespace tilvane
