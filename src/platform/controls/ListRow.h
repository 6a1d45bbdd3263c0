#pragma once

#include <string>

#include "platform/controls/Control.h"
#include "platform/display/TextField.h"

namespace tilvane::controls {

// One row of a grouped list, which owns it: a label, an optional icon after it, and a control on the right.
// A label that has no room wraps; when even that would be too narrow, the control moves below it.
class ListRow : public Control {
public:
    ListRow(std::string label, std::shared_ptr<DisplayObject> control, std::shared_ptr<DisplayObject> icon = nullptr);

    const TextField& label() const { return *mLabel; }
    DisplayObject& control() const { return *mControl; }

    // Takes that width, and the height that its content then needs.
    void fitWidth(double width);

private:
    std::shared_ptr<TextField> mLabel;
    std::shared_ptr<DisplayObject> mControl;
    std::shared_ptr<DisplayObject> mIcon;
    double mUnwrappedWidth;
};

}  // namespace tilvane::controls
