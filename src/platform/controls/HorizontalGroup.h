#pragma once

#include <vector>

#include "platform/controls/Control.h"
#include "platform/display/TextStyle.h"

namespace tilvane::controls {

// A fixed run of objects side by side, just large enough to hold them.
// It is laid out once, and the row that holds it owns it.
class HorizontalGroup : public Control {
public:
    HorizontalGroup(const std::vector<std::shared_ptr<DisplayObject>>& items, double gap,
                    VAlign alignment = VAlign::Center);
};

}  // namespace tilvane::controls
