#pragma once

#include <optional>

#include "shell/button/TouchButton.h"

namespace tilvane {

// A container that acts as a button for whatever it holds, and grows about its pivot while pressed.
// A release raises `mouseOut`, `click` and `triggered`, in that order.
class SpriteButtonCustom : public TouchButton {
protected:
    void showDown() override;
    void showUp() override;
    void emitRelease(const TouchEvent& event) override;

private:
    struct PressScales {
        Point up;
        Point down;
    };

    std::optional<PressScales> mPressScales;
};

}  // namespace tilvane
