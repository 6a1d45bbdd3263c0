#pragma once

#include <string>
#include <vector>

#include "platform/controls/Button.h"

namespace tilvane::controls {

// A button that shows one of a few texts, and drops down the list of them all when it is tapped.
// The row that holds it owns it.
class PickerList : public Button {
public:
    // Needs at least one item. An index that names none selects the first.
    PickerList(std::vector<std::string> items, int selectedIndex);

    int selectedIndex() const { return mSelectedIndex; }

    // Not raised when the selected item is chosen again.
    Signal<int> changed;

protected:
    Rect labelArea() const override;

private:
    void openList();
    void select(int index);

    std::vector<std::string> mItems;
    int mSelectedIndex;
    Connection mOpening;
    Connection mChoosing;
};

}  // namespace tilvane::controls
