#pragma once

#include <string>

// A few lines for the user of a program that ends before it has a window of its own, for one started from the
// desktop, where nobody reads stderr.
namespace tilvane {

// Shows the lines in a small window where there is a display, and returns at once where there is none. The window
// closes at a click, a key or its close button, or by itself after some seconds, so that a script or a test is never
// held up by it; SIGTERM, SIGINT and SIGHUP end the program at once. Only for a program that has not started SDL.
void showNotice(const std::string& title, const std::string& lines);

}  // namespace tilvane
