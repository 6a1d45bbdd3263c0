/*
 * Sorts the human's candidate answers into four slots; showing, choosing and sending are left to
 * the base class.
 */
#include "table/button/ReactionButtonManager.h"

#include "base/GetText.h"

namespace tilvane {
namespace {

// Indexes mSlots in the order of the constructor's labels.
enum SlotIndex { RON, PON, CHI, KAN };

}  // namespace

ReactionButtonManager::ReactionButtonManager(const ButtonTable& table, Send send)
    : ActionButtonManagerBase(table, std::move(send), {_("ロ  ン"), _("ポ  ン"), _("チ  ー"), _("カ  ン")}) {}

void ReactionButtonManager::setOptions(const BeforeReactionData& candidates) {
    mSlots[RON].options = candidates.getRonList(true);
    mSlots[PON].options = candidates.getPonList();
    mSlots[CHI].options = candidates.getChiList();
    mSlots[KAN].options = candidates.getKanList();
}

TileCode ReactionButtonManager::referenceHai(const ActionData& /*option*/) const {
    const HaiViewPtr discard = mTable.players.getLastSutehai();
    // The latest discard serves for every option; without one the answer is NO_TILE.
    return discard ? discard->hai() : NO_TILE;
}

}  // namespace tilvane
