#include "host/sdl/SdlNotice.h"

#include <algorithm>
#include <csignal>
#include <sstream>
#include <string_view>

#include <SDL.h>
#include <SDL_ttf.h>

#include "host/sdl/SdlDesktop.h"
#include "host/sdl/SdlFileStream.h"
#include "host/sdl/SdlHandle.h"
#include "host/sdl/SdlSubsystem.h"

namespace tilvane {
namespace {

constexpr Uint32 SHOWN_MS = 10'000;
constexpr int FONT_SIZE = 16;
constexpr int MARGIN = 24;
constexpr SDL_Color TEXT = {255, 255, 255, 255};
constexpr Uint8 BACKGROUND = 0x30;

bool hasDisplay(const SdlSubsystem& video) {
    if (!video.isStarted()) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// A long folder's name is cut off at the display's edge rather than make a window wider than the display.
int windowWidth(TTF_Font* font, const std::string& lines) {
    int widest = 0;
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line);) {
        int width = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
        widest = std::max(widest, width);
    }
    SDL_Rect usable{};
    const int width = widest + 2 * MARGIN;
    return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? std::min(width, usable.w) : width;
}

void draw(SDL_Window* window, SDL_Surface* text) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, BACKGROUND, BACKGROUND, BACKGROUND));
    SDL_Rect place = {MARGIN, MARGIN, text->w, text->h};
    SDL_BlitSurface(text, nullptr, surface, &place);
    SDL_UpdateWindowSurface(window);
}

bool endsTheNotice(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONUP: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        default: return false;
    }
}

}  // namespace

void showNotice(const std::string& title, const std::string& lines) {
    // SDL's handlers would only turn these signals into events, which a user who is not there never makes it read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    // Drawn in the window's own memory, so that no graphics driver is loaded for a few lines.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const SdlSubsystem video(SDL_INIT_VIDEO);
    if (!hasDisplay(video) || TTF_Init() != 0) return;
    {
        // Opened as the game's fonts are, so that a FIFO in the font's place cannot hold the notice for ever.
        const SdlHandle<TTF_Font> font(
            TTF_OpenFontRW(openFileStream(programAssetDir() / "fonts/migmix-1p-regular.ttf"), 1, FONT_SIZE),
            TTF_CloseFont);
        if (!font) return TTF_Quit();
        const SdlHandle<SDL_Surface> text(TTF_RenderUTF8_Blended_Wrapped(font.get(), lines.c_str(), TEXT, 0),
                                          SDL_FreeSurface);
        const SdlHandle<SDL_Window> window(
            text ? SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    windowWidth(font.get(), lines), text->h + 2 * MARGIN, SDL_WINDOW_ALWAYS_ON_TOP)
                 : nullptr,
            SDL_DestroyWindow);
        if (window) {
            draw(window.get(), text.get());
            const Uint32 end = SDL_GetTicks() + SHOWN_MS;
            SDL_Event event;
            for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks()) {
                if (!SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) continue;
                if (endsTheNotice(event)) break;
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    draw(window.get(), text.get());
                }
            }
        }
    }
    TTF_Quit();
}

}  // namespace tilvane
