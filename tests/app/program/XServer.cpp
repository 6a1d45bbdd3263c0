#include "app/program/XServer.h"

#include <csignal>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tilvane::test {
namespace {

// The server writes it on a line of its own, among any warnings, once it is ready.
std::optional<std::string> displayNumberIn(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return std::nullopt;
}

}  // namespace

XServer::XServer(const std::string& size)
    : mServer({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp"}) {
    mServer.waitUntil("a display", [this] { return displayNumberIn(mServer.output()).has_value(); });
    mName = ":" + displayNumberIn(mServer.output()).value();
    mConnection = XOpenDisplay(mName.c_str());
    if (!mConnection) throw std::runtime_error("cannot open the display " + mName);
}

// Asked to end, the server takes its socket away.
XServer::~XServer() {
    if (mConnection) XCloseDisplay(mConnection);
    mServer.send(SIGTERM);
    mServer.finish();
}

XServer::Pixels XServer::pixels(const Area& area) const {
    XImage* image = XGetImage(mConnection, DefaultRootWindow(mConnection), area.x, area.y, area.width, area.height,
                              AllPlanes, ZPixmap);
    Pixels pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
}

void XServer::click(Spot spot) const {
    runTool({"xdotool", "mousemove", std::to_string(spot.x), std::to_string(spot.y), "mousedown", "1", "mouseup", "1"},
            {variable()});
}

// What a window manager sends for the close button. xdotool can only destroy a window.
void XServer::closeWindow() const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window();
    event.xclient.message_type = XInternAtom(mConnection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(mConnection, "WM_DELETE_WINDOW", False));
    XSendEvent(mConnection, event.xclient.window, False, NoEventMask, &event);
    XSync(mConnection, False);
}

void XServer::dropWindowsClient() const {
    XKillClient(mConnection, window());
    XSync(mConnection, False);
}

// Our own connection goes first, or its loss would end the test.
void XServer::kill() {
    XCloseDisplay(std::exchange(mConnection, nullptr));
    mServer.send(SIGKILL);
    mServer.finish();
}

std::vector<XServer::Area> XServer::windowsNamed(const std::string& title) const {
    // A window may go while it is looked at, and Xlib's own handler would end the test for that.
    const auto previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(mConnection, DefaultRootWindow(mConnection), &root, &parent, &children, &count);
    std::vector<Area> named;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        char* name = nullptr;
        if (XGetWindowAttributes(mConnection, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
            XFetchName(mConnection, children[i], &name) != 0 && name == title) {
            named.push_back({attributes.x, attributes.y, attributes.width, attributes.height});
        }
        if (name) XFree(name);
    }
    if (children) XFree(children);
    XSync(mConnection, False);
    XSetErrorHandler(previousHandler);
    return named;
}

void XServer::waitUntilEmpty() {
    mServer.waitUntil("an empty screen", [this] { return window() == None; });
}

Window XServer::window() const {
    const Window root = DefaultRootWindow(mConnection);
    Window child = None;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(mConnection, root, root, 0, 0, &x, &y, &child);
    return child;
}

}  // namespace tilvane::test
