#include "host/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>

#include "host/sdl/SdlSurface.h"
#include "platform/display/Resample.h"

namespace tilvane {
namespace {

constexpr SdlWindow::Size USUAL{480, 854};
constexpr SdlWindow::Size SMALLEST{160, 240};

// Height over width, from the squarest phone that the layouts allow for to the tallest.
constexpr double LEAST_ASPECT = 1.5;
constexpr double MOST_ASPECT = 2.4;

// The shares of the display's height between which a new window is kept.
constexpr double LEAST_OF_DISPLAY = 0.7;
constexpr double MOST_OF_DISPLAY = 0.9;

// A window manager shows the icon at a few dozen pixels. An X server refuses one of about 2,000 pixels a side, and Xlib
// then ends the game, so a larger picture is scaled down to this first.
constexpr int LARGEST_ICON_SIDE = 256;

SdlWindow::Size sizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return USUAL;
    const double height = std::clamp<double>(USUAL.height, usable.h * LEAST_OF_DISPLAY, usable.h * MOST_OF_DISPLAY);
    const double scale = std::min(height / USUAL.height, static_cast<double>(usable.w) / USUAL.width);
    return {static_cast<int>(std::lround(USUAL.width * scale)), static_cast<int>(std::lround(USUAL.height * scale))};
}

// Without a display SDL falls back on a driver that shows nothing, which only someone who named it can want.
bool isInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!named || *named == '\0');
}

SdlHandle<SDL_Window> openWindow(const SdlSubsystem& video, const std::string& title,
                                 std::optional<SdlWindow::Size> size) {
    if (!video.isStarted()) throw sdlFailure("no display to open a window on");
    if (isInvisibleByAccident()) throw std::runtime_error("no display to open a window on");

    // A small window of a slow game is no reason to switch off the desktop's compositor or its screen saver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();
    // Whoever draws in software does so to be rid of the GPU's driver, which SDL would load just to show the result.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const auto [width, height] = size.value_or(sizeForDisplay());
    SdlHandle<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  std::max(width, SMALLEST.width), std::max(height, SMALLEST.height),
                                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                 SDL_DestroyWindow);
    if (!window) throw sdlFailure("cannot open a window");
    return window;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, std::optional<Size> size)
    : mVideo(SDL_INIT_VIDEO),
      mWindow(openWindow(mVideo, title, size)),
      mRenderer(*mWindow),
      mHandCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {
    // Only now, since making the renderer may replace the system's window.
    SDL_SetWindowMinimumSize(mWindow.get(), SMALLEST.width, SMALLEST.height);
    SDL_ShowWindow(mWindow.get());
    refit();
}

void SdlWindow::setIcon(const Bitmap& icon) {
    const double scale = std::min(1.0, static_cast<double>(LARGEST_ICON_SIDE) / std::max({icon.width, icon.height, 1}));
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    const Bitmap shown = scale < 1 ? resample(icon, scaled(icon.width), scaled(icon.height)) : icon;
    SDL_SetWindowIcon(mWindow.get(), surfaceOver(shown).get());
}

void SdlWindow::showHandCursor(bool hand) {
    SDL_Cursor* cursor = hand && mHandCursor ? mHandCursor.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

bool SdlWindow::hasFocus() const {
    return (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

double SdlWindow::pixelRatio() const {
    int points = 0;
    SDL_GetWindowSize(mWindow.get(), &points, nullptr);
    return static_cast<double>(mRenderer.output().width) / std::max(points, 1);
}

void SdlWindow::refit() {
    // A window manager may overrule the least size; the screen is then cut off rather than crushed.
    const PixelRect window = mRenderer.output();
    mScreen.width = std::max(SMALLEST.width, std::min(window.width, static_cast<int>(window.height / LEAST_ASPECT)));
    mScreen.height = std::clamp(window.height, SMALLEST.height, static_cast<int>(mScreen.width * MOST_ASPECT));
    mScreen.x = std::max(0, (window.width - mScreen.width) / 2);
    mScreen.y = std::max(0, (window.height - mScreen.height) / 2);
    mRenderer.setOrigin(mScreen.x, mScreen.y);
}

Point SdlWindow::toScreen(int x, int y) const {
    const double ratio = pixelRatio();
    return {x * ratio - mScreen.x, y * ratio - mScreen.y};
}

}  // namespace tilvane
