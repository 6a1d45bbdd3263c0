#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "host/sdl/SdlWindow.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace tilvane {

// Drives the application from the window: real time for the Clock, input for the Display, focus for the Lifecycle.
// SDL reports a real finger as the mouse. A lost X server closes the app, as a quit would, before the process ends.
class SdlEventLoop {
public:
    explicit SdlEventLoop(SdlWindow& window) : mWindow(window) {}

    // From now on SIGINT, SIGTERM and SIGHUP ask the loop to quit, also before it runs. Called once, before SDL starts.
    // Either of the last two stays ignored when it was, since that was the user's choice.
    static void catchQuitSignals();

    // Until the user quits or `mustStop` says so. The app has been deactivated and closed by the time this returns.
    void run(int framesPerSecond, const std::function<bool()>& mustStop);

    // One turn of the loop, that much real time after the one before. False once the user has quit.
    bool step(double seconds);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handlePress(const SDL_MouseButtonEvent& event);
    static void handleKey(const SDL_KeyboardEvent& event);
    void refit();

    SdlWindow& mWindow;
    Point mPointer{-1, -1};
    std::optional<std::uint32_t> mActivatedAt;
    bool mWasResized = false;
    bool mMustRepaint = false;
    bool mHasQuit = false;
};

}  // namespace tilvane
