#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Overlay.h"

namespace tilvane::controls {

// A modal message in the middle of the screen, with a row of buttons, the first of them emphasised.
// Only a button closes it.
class Alert : public Overlay {
public:
    struct Choice {
        std::string label;
        std::function<void()> action;  // may be empty
    };

    Alert(std::string title, std::string text, const std::vector<Choice>& choices);

protected:
    void placeBody() override;

private:
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<TextField> mText;
    std::vector<std::shared_ptr<Button>> mButtons;
    Connections mListeners;
};

}  // namespace tilvane::controls
