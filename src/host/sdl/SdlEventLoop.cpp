#include "host/sdl/SdlEventLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <SDL.h>

#include "base/Clock.h"
#include "base/StopSignals.h"
#include "base/Stopwatch.h"
#include "host/sdl/SdlLostDisplay.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"

namespace tilvane {
namespace {

// How often an inactive app's timers are served.
constexpr int IDLE_TICK_MS = 100;

// After a longer stall, such as a suspended laptop's, the game goes on from where it was.
constexpr double LONGEST_STEP_SECONDS = 0.125;

// A press that follows the focus this closely is the click that gave it.
constexpr std::uint32_t FOCUS_CLICK_MS = 50;

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, key::BACKSPACE}, {SDLK_RETURN, key::ENTER}, {SDLK_KP_ENTER, key::ENTER},
    {SDLK_ESCAPE, key::ESCAPE},       {SDLK_SPACE, key::SPACE},  {SDLK_PAGEUP, key::PAGE_UP},
    {SDLK_PAGEDOWN, key::PAGE_DOWN},  {SDLK_UP, key::UP},        {SDLK_DOWN, key::DOWN},
    {SDLK_AC_BACK, key::BACK},
};

std::optional<int> keyCodeOf(SDL_Keycode symbol) {
    if (symbol >= SDLK_a && symbol <= SDLK_z) return 'A' + (symbol - SDLK_a);
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return '0' + (symbol - SDLK_0);
    for (const auto& [named, code] : NAMED_KEYS) {
        if (named == symbol) return code;
    }
    return std::nullopt;
}

// Set by a signal that asks the app to end, and taken by the loop. A lock-free atomic is safe in a signal handler.
std::atomic<bool> sIsAskedToQuit = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void askToQuit(int /*signal*/) {
    sIsAskedToQuit = true;
}

void paste() {
    char* text = SDL_GetClipboardText();
    const SdlHandle<void> owned(text, SDL_free);
    if (text && *text != '\0') Display::i().textInput.emit(text);
}

}  // namespace

void SdlEventLoop::catchQuitSignals() {
    // SDL would catch only the first two, and as soon as it starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = askToQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : stopSignals()) sigaction(number, &action, nullptr);
}

void SdlEventLoop::run(int framesPerSecond, const std::function<bool()>& mustStop) {
    const std::chrono::microseconds frame{1'000'000 / framesPerSecond};
    Stopwatch stopwatch;
    auto nextFrame = std::chrono::steady_clock::now();
    {
        const SdlLostDisplay closesOnLoss;
        while (step(stopwatch.lap()) && !mustStop()) {
            nextFrame = std::max(nextFrame + frame, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(nextFrame);
            if (!Lifecycle::i().isActive()) {
                SDL_WaitEventTimeout(nullptr, IDLE_TICK_MS - static_cast<int>(frame.count() / 1000));
                nextFrame = std::chrono::steady_clock::now();
            }
        }
    }
    Lifecycle::i().close();
}

bool SdlEventLoop::step(double seconds) {
    // The time passed before these events, so a game that they resume does not get it.
    Clock::i().advance(std::min(seconds, LONGEST_STEP_SECONDS));
    for (SDL_Event event; !mHasQuit && SDL_PollEvent(&event) != 0;) handle(event);
    if (sIsAskedToQuit.exchange(false)) mHasQuit = true;
    if (std::exchange(mWasResized, false)) refit();

    Display& display = Display::i();
    mWindow.showHandCursor(display.wantsHandCursor(mPointer));
    if (std::exchange(mMustRepaint, false)) {
        display.draw();
    } else {
        display.drawIfChanged();
    }
    return !mHasQuit;
}

void SdlEventLoop::refit() {
    mWindow.refit();
    mMustRepaint = true;
    const PixelRect& screen = mWindow.screen();
    const Stage& stage = Display::i().nativeStage();
    if (screen.width != stage.stageWidth() || screen.height != stage.stageHeight()) {
        Display::i().resize(screen.width, screen.height);
    }
}

void SdlEventLoop::handle(const SDL_Event& event) {
    Display& display = Display::i();
    switch (event.type) {
        case SDL_QUIT: mHasQuit = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET: display.forgetPictures(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handlePress(event.button); break;
        case SDL_MOUSEMOTION:
            mPointer = mWindow.toScreen(event.motion.x, event.motion.y);
            display.touch(TouchPhase::Moved, mPointer);
            break;
        case SDL_MOUSEWHEEL:
            if (Lifecycle::i().isActive()) display.wheel(mPointer, event.wheel.preciseY);
            break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: display.textInput.emit(event.text.text); break;
        default: break;
    }
}

void SdlEventLoop::handleWindow(const SDL_WindowEvent& event) {
    Lifecycle& lifecycle = Lifecycle::i();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: mWasResized = true; break;
        case SDL_WINDOWEVENT_EXPOSED: mMustRepaint = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: lifecycle.setActive(false); break;
        case SDL_WINDOWEVENT_RESTORED:
            if (mWindow.hasFocus()) lifecycle.setActive(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!lifecycle.isActive()) mActivatedAt = event.timestamp;
            lifecycle.setActive(true);
            break;
        default: break;
    }
}

void SdlEventLoop::handlePress(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    mPointer = mWindow.toScreen(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        Display::i().touch(TouchPhase::Ended, mPointer);
        return;
    }
    // The click that brings the window forward must not discard a tile. It may come before the focus or after it.
    const auto activatedAt = std::exchange(mActivatedAt, std::nullopt);
    const bool gaveFocus =
        !Lifecycle::i().isActive() || (activatedAt && event.timestamp - *activatedAt <= FOCUS_CLICK_MS);
    Lifecycle::i().setActive(true);
    if (!gaveFocus) Display::i().touch(TouchPhase::Began, mPointer);
}

void SdlEventLoop::handleKey(const SDL_KeyboardEvent& event) {
    const auto code = keyCodeOf(event.keysym.sym);
    // A held back key would close one screen after another.
    if (!code || (event.repeat != 0 && (*code == key::ESCAPE || *code == key::BACK))) return;
    const KeyEvent press{.keyCode = *code, .ctrl = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0};
    Display::i().pressKey(press);

    // Also when the key was taken: whatever reads text, as the console does, keeps every key to itself.
    if (press.ctrl && press.keyCode == 'V') paste();
}

}  // namespace tilvane
