#pragma once

#include "engine/record/BeforeActionData.h"
#include "table/button/ActionButtonManagerBase.h"

namespace tilvane {

// The bar of the human's own turn: tsumo, riichi and kan. The riichi button sends nothing: it switches a mode in which
// only the discards that allow a riichi can be tapped. The table scene owns it.
class ActionButtonManager : public ActionButtonManagerBase {
public:
    ActionButtonManager(const ButtonTable& table, Send send, std::function<void()> onRichiModeBegin);

    void setOptions(const BeforeActionData& turn);

    bool isRichiSelectableMode() const;

    // Grays every tile of the human's but those kinds.
    void enableRichiSelectableMode(std::span<const TileCode> selectable);
    void disableRichiSelectableMode();

    void disableHaiSelectionMode() override;

    // The offered declaration that goes with discarding that kind of tile, joined with its discard.
    std::optional<std::string> findRichiMove(TileCode hai) const;

protected:
    void onButton(Slot& slot) override;
    TileCode referenceHai(const ActionData& option) const override { return option.hais.front(); }

private:
    std::function<void()> mOnRichiModeBegin;
};

}  // namespace tilvane
