#pragma once

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tilvane {

// Shows the developer console's input line with its completion hint and its cursor. The DebugConsole owns it and does
// the editing.
class InputBar : public Container {
public:
    static constexpr double HEIGHT = 20;

    InputBar();

    void setBarWidth(double width);

    // The hint is the missing end of the command, or empty.
    void show(const std::string& line, const std::string& hint);

private:
    void layOut();

    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<Container> mLine;
    std::shared_ptr<TextField> mInputField;
    std::shared_ptr<Quad> mHintBackground;
    std::shared_ptr<TextField> mAutoCompletionField;
    std::shared_ptr<Quad> mCharMarker;
};

}  // namespace tilvane
