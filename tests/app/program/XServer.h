#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/program/Process.h"

// Xlib's macros clash with GoogleTest's names, so its header stays out of this one. The name is Xlib's own, so that
// this declaration and its Display are the same type.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier)

namespace tilvane::test {

// An Xvfb of the test's own, on a free display and with no window manager: its mouse, its pixels, and the close button
// of the window that fills it.
class XServer {
public:
    struct Spot {
        int x, y;
    };
    struct Area {
        int x, y, width, height;
    };
    // 0xRRGGBB, row by row.
    using Pixels = std::vector<std::uint32_t>;

    // `size` is WxH.
    explicit XServer(const std::string& size);
    ~XServer();

    // The environment entry that leads a program here.
    std::string variable() const { return "DISPLAY=" + mName; }

    Pixels pixels(const Area& area) const;
    void click(Spot spot) const;
    void closeWindow() const;
    // What xkill does: the server drops the connection of the window's program, and goes on.
    void dropWindowsClient() const;
    // What a crash does. Nothing else here works after it.
    void kill();
    // Where the windows on show with this title are.
    std::vector<Area> windowsNamed(const std::string& title) const;
    // A window may outlast its program for a moment.
    void waitUntilEmpty();

private:
    unsigned long window() const;

    Process mServer;
    std::string mName;
    _XDisplay* mConnection = nullptr;
};

}  // namespace tilvane::test
