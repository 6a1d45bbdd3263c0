#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Popover.h"

namespace tilvane::controls {

// The open list of a picker: a few items in a column, the selected one marked. Choosing one closes it.
// The drawers container owns it while it is open.
class DropDown : public Popover {
public:
    DropDown(std::span<const std::string> items, int selectedIndex);

    Signal<int> chosen;

protected:
    void fitBody(double maxWidth, const Rect& origin) override;

private:
    std::vector<std::shared_ptr<Button>> mItems;
    Connections mListeners;
};

}  // namespace tilvane::controls
