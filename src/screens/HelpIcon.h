#pragma once

#include <string>

#include "shell/button/ButtonCustom.h"

namespace tilvane {

// A question mark that explains the row which owns it in a callout. It takes touches over a thumb's width.
class HelpIcon : public ButtonCustom {
public:
    explicit HelpIcon(std::string help);

    DisplayObject* hitTest(Point local) override;
};

}  // namespace tilvane
