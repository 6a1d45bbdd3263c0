#pragma once

#include <string>

#include "shell/button/ButtonCustom.h"

namespace tilvane {

// A question mark that opens a help text in a callout. It takes touches over a thumb's width. The row that it explains
// owns it.
class HelpIcon : public ButtonCustom {
public:
    explicit HelpIcon(std::string help);

    DisplayObject* hitTest(Point local) override;
};

}  // namespace tilvane
