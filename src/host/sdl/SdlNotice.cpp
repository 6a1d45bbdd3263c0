#include "host/sdl/SdlNotice.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/DebugOutput.h"
#include "host/sdl/SdlDesktop.h"
#include "host/sdl/SdlFileStream.h"
#include "host/sdl/SdlHandle.h"
#include "host/sdl/SdlSubsystem.h"
#include "platform/display/LineBreaks.h"
#include "platform/display/Utf8.h"

namespace tilvane {
namespace {

constexpr Uint32 SHOWN_MS = 10'000;
constexpr int USUAL_FONT_SIZE = 16;
// Still legible. At this size a path as long as the system takes, of 4,096 bytes, fits a display of 480 by 854.
constexpr int SMALLEST_FONT_SIZE = 8;
constexpr int MARGIN = 24;
constexpr SDL_Color TEXT = {255, 255, 255, 255};
constexpr Uint8 BACKGROUND = 0x30;

// Where the display cannot be measured, nothing but the text's own newlines breaks it.
constexpr int UNMEASURED = 1 << 16;

int lineHeightAt(int fontSize) {
    return fontSize * 5 / 4;
}

// A folder's name may hold any byte but the separator: a control character has no glyph, and is shown as one that does
// not belong, as a byte of no character is.
std::u32string printable(const std::string& text) {
    std::u32string codes = decodeUtf8(text);
    std::ranges::replace_if(
        codes, [](char32_t code) { return (code < U' ' && code != U'\n') || code == 0x7F; }, U'\uFFFD');
    return codes;
}

NoticeLayout layOutAt(const std::u32string& text, int fontSize, int displayWidth, const MeasureAtSize& measure) {
    const LineBreaks breaks = breakLines(text, displayWidth - 2 * MARGIN, [&](std::u32string_view run) {
        return static_cast<double>(measure(encodeUtf8(run), fontSize));
    });
    NoticeLayout layout{.fontSize = fontSize, .margin = MARGIN, .lineHeight = lineHeightAt(fontSize)};
    for (const auto& line : breaks.lines) layout.lines.push_back(encodeUtf8(line.text));
    layout.width = std::min(static_cast<int>(breaks.width) + 2 * MARGIN, displayWidth);
    layout.height = static_cast<int>(layout.lines.size()) * layout.lineHeight + 2 * MARGIN;
    return layout;
}

bool hasDisplay(const SdlSubsystem& video) {
    if (!video.isStarted()) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// The display that a centred window goes on, less the desktop's panels.
std::optional<SDL_Rect> usableBounds() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return usable;
}

// A change of size empties the font's cache of glyphs, so each size is set only once.
MeasureAtSize measurerOf(TTF_Font* font) {
    return [font, current = 0](const std::string& run, int size) mutable {
        if (size != std::exchange(current, size) && TTF_SetFontSize(font, size) != 0) return 0;
        int width = 0;
        TTF_SizeUTF8(font, run.c_str(), &width, nullptr);
        return width;
    };
}

void draw(SDL_Window* window, const NoticeLayout& layout, const std::vector<SdlHandle<SDL_Surface>>& lines) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, BACKGROUND, BACKGROUND, BACKGROUND));
    int y = layout.margin;
    for (const auto& line : lines) {
        if (line) {
            SDL_Rect place = {layout.margin, y, line->w, line->h};
            SDL_BlitSurface(line.get(), nullptr, surface, &place);
        }
        y += layout.lineHeight;
    }
    SDL_UpdateWindowSurface(window);
}

// What closed the notice, for an event that does.
std::optional<std::string_view> closerOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return "a request to quit";
        case SDL_KEYDOWN: return "a key";
        case SDL_MOUSEBUTTONUP: return "a click";
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return "its close button";
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Returns what closed it.
std::string_view showUntilClosed(SDL_Window* window, const NoticeLayout& layout,
                                 const std::vector<SdlHandle<SDL_Surface>>& lines) {
    draw(window, layout, lines);
    const Uint32 end = SDL_GetTicks() + SHOWN_MS;
    SDL_Event event;
    for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks()) {
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) continue;
        if (const auto closer = closerOf(event)) return *closer;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw(window, layout, lines);
    }
    return "its time";
}

}  // namespace

NoticeLayout layOutNotice(const std::string& text, int displayWidth, int displayHeight, const MeasureAtSize& measure) {
    const std::u32string codes = printable(text);
    NoticeLayout layout;
    for (int size = USUAL_FONT_SIZE; size >= SMALLEST_FONT_SIZE; --size) {
        layout = layOutAt(codes, size, displayWidth, measure);
        if (layout.height <= displayHeight) return layout;
    }
    layout.height = displayHeight;
    return layout;
}

void showNotice(const std::string& title, const std::string& lines) {
    // SDL's handlers would only turn these signals into events, which a user who is not there never makes it read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    // Drawn in the window's own memory, so that no graphics driver is loaded for a few lines.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL ignores a click that comes with the focus, and the notice takes the focus as it comes up.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const SdlSubsystem video(SDL_INIT_VIDEO);
    if (!hasDisplay(video) || TTF_Init() != 0) return;
    {
        // Opened as the game's fonts are, so that a FIFO in the font's place cannot hold the notice for ever.
        const SdlHandle<TTF_Font> font(
            TTF_OpenFontRW(openFileStream(programAssetDir() / "fonts/migmix-1p-regular.ttf"), 1, USUAL_FONT_SIZE),
            TTF_CloseFont);
        if (!font) return TTF_Quit();
        const std::optional<SDL_Rect> display = usableBounds();
        const NoticeLayout layout = layOutNotice(lines, display ? display->w : UNMEASURED,
                                                 display ? display->h : UNMEASURED, measurerOf(font.get()));
        TTF_SetFontSize(font.get(), layout.fontSize);
        std::vector<SdlHandle<SDL_Surface>> surfaces;
        for (const std::string& line : layout.lines) {
            // An empty line has no surface.
            surfaces.emplace_back(TTF_RenderUTF8_Blended(font.get(), line.c_str(), TEXT), SDL_FreeSurface);
        }
        const SdlHandle<SDL_Window> window(
            SDL_CreateWindow(title.c_str(),
                             display ? display->x + (display->w - layout.width) / 2 : SDL_WINDOWPOS_CENTERED,
                             display ? display->y + (display->h - layout.height) / 2 : SDL_WINDOWPOS_CENTERED,
                             layout.width, layout.height, SDL_WINDOW_ALWAYS_ON_TOP),
            SDL_DestroyWindow);
        if (window) debugLine("SdlNotice", "closed by", showUntilClosed(window.get(), layout, surfaces));
    }
    TTF_Quit();
}

}  // namespace tilvane
