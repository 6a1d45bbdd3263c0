#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Container.h"

namespace tilvane {

// The developer console's coloured lines, the newest at the bottom, clipped to the pane and scrolled in it. The
// DebugConsole owns it.
class OutputPane : public Container {
public:
    void setSize(double width, double height);

    // Adds the text and a line feed, and scrolls to the bottom. A pane that has grown too tall is emptied first.
    void append(std::string_view text, Color color);
    void clear();
    const std::string& text() const { return mText; }

    // Positive steps bring older lines into view.
    void scroll(double steps);

private:
    void addLine(std::string line, Color color);
    double bottomPosition() const;
    void scrollTo(double y);

    std::shared_ptr<Container> mLines = emplaceChild<Container>();
    std::string mText;
    double mTextHeight = 0;
    double mHeight = 0;
};

}  // namespace tilvane
