/*
 * Fills the three slots of the human's turn from the offered moves and runs the riichi mode, whose
 * state is the riichi button's toggle. While it is on, findRichiMove turns a tile into the joined
 * move. Presses on the other two slots go to the base class.
 */
#include "table/button/ActionButtonManager.h"

#include "base/GetText.h"

namespace tilvane {
namespace {

// Indexes mSlots, so the order must match the labels passed to the base constructor.
enum SlotIndex { TSUMO, RICHI, KAN };

}  // namespace

ActionButtonManager::ActionButtonManager(const ButtonTable& table, Send send, std::function<void()> onRichiModeBegin)
    : ActionButtonManagerBase(table, std::move(send), {_("ツ  モ"), _("リーチ"), _("カ  ン")}),
      mOnRichiModeBegin(std::move(onRichiModeBegin)) {}

void ActionButtonManager::setOptions(const BeforeActionData& turn) {
    mSlots[TSUMO].options.clear();
    if (turn.tsumoAgariActionData) mSlots[TSUMO].options.push_back(*turn.tsumoAgariActionData);
    mSlots[RICHI].options = turn.richiActionDataList;

    // Both kinds of kan share a slot, so one of each already opens the option row.
    std::vector<ActionData>& kans = mSlots[KAN].options;
    kans = turn.ankanActionDataList;
    kans.insert(kans.end(), turn.kakanActionDataList.begin(), turn.kakanActionDataList.end());
}

bool ActionButtonManager::isRichiSelectableMode() const {
    return mSlots[RICHI].button->isToggleOn();
}

std::optional<std::string> ActionButtonManager::findRichiMove(TileCode hai) const {
    const std::vector<ActionData>& pairs = mSlots[RICHI].options;
    // Declarations and discards alternate: of four entries the discards are 1 and 3, and a match
    // at 3 is joined with the declaration at 2.
    for (std::size_t i = 1; i < pairs.size(); i += 2) {
        if (pairs[i].hais == std::vector{hai}) return richiPair(pairs[i - 1].tonpuStr, pairs[i].tonpuStr);
    }
    return std::nullopt;
}

void ActionButtonManager::onButton(Slot& slot) {
    if (&slot != &mSlots[RICHI]) {
        ActionButtonManagerBase::onButton(slot);
    } else if (isRichiSelectableMode()) {
        disableRichiSelectableMode();
    } else {
        std::vector<TileCode> discards;
        for (const ActionData& entry : slot.options)
            discards.insert(discards.end(), entry.hais.begin(), entry.hais.end());
        enableRichiSelectableMode(discards);
    }
}

void ActionButtonManager::enableRichiSelectableMode(std::span<const TileCode> selectable) {
    // Must come before the graying: with the mode already on, switchOn ends it and so clears the
    // gray.
    switchOn(mSlots[RICHI]);
    mOnRichiModeBegin();
    mTable.players.setGrayHais(true, selectable);
}

// Outside the mode the gray is that of a hand already in riichi, which must stay.
void ActionButtonManager::disableRichiSelectableMode() {
    if (!isRichiSelectableMode()) return;
    mSlots[RICHI].button->setToggleOn(false);
    mTable.players.setGrayHais(false);
}

void ActionButtonManager::disableHaiSelectionMode() {
    // Must run before the base method, which toggles every button off: the mode would then read as
    // already ended and its gray would stay.
    disableRichiSelectableMode();
    ActionButtonManagerBase::disableHaiSelectionMode();
}

}  // namespace tilvane
