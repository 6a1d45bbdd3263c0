#pragma once

#include <functional>
#include <string>
#include <vector>

// A few lines for the user of a program that ends before it has a window of its own, for one started from the
// desktop, where nobody reads stderr.
namespace tilvane {

// Shows the lines in a small window where there is a display, and returns at once where there is none. The window
// closes at a click, a key or its close button, or by itself after some seconds, so that a script or a test is never
// held up by it; SIGTERM, SIGINT and SIGHUP end the program at once. Only for a program that has not started SDL.
// The debug output says what closed it.
void showNotice(const std::string& title, const std::string& lines);

// How the notice sets its text on a display of the given size, in pixels: broken into lines that fit inside its
// margins, at the largest font size up to the usual one at which they fit the display's height too. The window is as
// large as its lines, and never larger than the display.
struct NoticeLayout {
    int fontSize = 0;
    int margin = 0;
    int lineHeight = 0;
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
};

// A run's width in pixels at a font size.
using MeasureAtSize = std::function<int(const std::string& run, int fontSize)>;

NoticeLayout layOutNotice(const std::string& text, int displayWidth, int displayHeight, const MeasureAtSize& measure);

}  // namespace tilvane
