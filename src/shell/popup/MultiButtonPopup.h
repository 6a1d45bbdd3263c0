#pragma once

#include <vector>

#include "shell/popup/Popup.h"

namespace tilvane {

// A modal popup with a column of buttons. A button only runs its callback, which hides the popup if it should go.
// The PopupStack keeps it alive while it is shown.
class MultiButtonPopup : public Popup {
public:
    MultiButtonPopup(const std::string& title, const std::string& message, const std::vector<Choice>& choices);

protected:
    void recalcLayout() override;

private:
    std::vector<std::shared_ptr<ButtonCustom>> mButtons;
};

}  // namespace tilvane
