#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/button/ButtonCustom.h"
#include "table/view/PlayerViewManager.h"
#include "table/view/WordView.h"

namespace tilvane {

// The parts of the table scene that a bar acts on.
struct ButtonTable {
    Container& buttonLayer;
    GameLayer& gameLayer;
    const Rect& gameArea;
    PlayerViewManager& players;
    TimeLineCustom& uiTimeline;
};

// What the human's two button bars share: a fixed slot for each kind of move, shown while that kind has options, the
// row of tile buttons that chooses among several, and the notices for a win that may not be declared.
// The table scene owns both bars.
class ActionButtonManagerBase {
public:
    // Takes the chosen option's move token.
    using Send = std::function<void(const std::string& tonpuStr)>;

    ActionButtonManagerBase(const ActionButtonManagerBase&) = delete;
    ActionButtonManagerBase& operator=(const ActionButtonManagerBase&) = delete;
    virtual ~ActionButtonManagerBase() = default;

    // Fades in the buttons that have options.
    void show();

    // Fades every button out and switches off the one that is on.
    void hide();

    void recalcLayout();

    // Two rules for the bar's y: by the screen's shape, which is the one in use, and just under the human's hand.
    static double calcButtonY();
    double calcButtonY2() const;

    // An option row is open; taps on the table mean nothing meanwhile.
    bool isHaiSelectionMode() const { return !mOptionRow->children().empty(); }

    // Closes the option row and switches off the button that is on.
    virtual void disableHaiSelectionMode();

protected:
    struct Slot {
        std::shared_ptr<ButtonCustom> button;
        std::vector<ActionData> options;
    };

    ActionButtonManagerBase(const ButtonTable& table, Send send, const std::vector<std::string>& labels);

    // Sends a lone option, explains a win that is not allowed, and opens or closes the row of several.
    virtual void onButton(Slot& slot);

    // The tile that a call or kan is made on.
    virtual TileCode referenceHai(const ActionData& option) const = 0;

    // At most one button is on.
    void switchOn(Slot& slot);

    ButtonTable mTable;
    std::vector<Slot> mSlots;

private:
    void showButton(ButtonCustom& button);
    void hideButton(ButtonCustom& button);
    void showMessage(const std::string& text);
    void openOptionRow(const Slot& slot);

    Send mSend;
    std::shared_ptr<Container> mOptionRow;
    std::shared_ptr<WordView> mMessage;
    Connections mListeners;
};

}  // namespace tilvane
