// The human's decisions: opening and closing them, what a tap means in each, and the two that the settings take over.
#include <algorithm>

#include "base/Format.h"
#include "table/GameScene.h"

namespace tilvane {

// An action is looked at first, so it wins if both decisions were ever set; with neither set, a
// tap does nothing beyond ending a pause.
GameScene::HumanInputType GameScene::humanInputType() const {
    if (mBeforeActionData) return HumanInputType::Action;
    return mHumanBeforeReactionData ? HumanInputType::Reaction : HumanInputType::Disable;
}

ActionButtonManagerBase* GameScene::currentButtonManager() {
    if (mBeforeActionData) return &mActionButtonManager;
    return mHumanBeforeReactionData ? &mReactionButtonManager : nullptr;
}

void GameScene::enableHumanInputType(const BeforeActionData& turn) {
    if (mPlayerViewManager.getHumanPlayer()->isRichi()) mPlayerViewManager.setGrayHais(true, {}, false);
    mBeforeActionData = turn;
    mActionButtonManager.setOptions(turn);
    mActionButtonManager.show();
    // This comes last because the automatic discard goes through inputAction, which hides the
    // buttons and clears mBeforeActionData again.
    doAutoDapaiAfterRichi();
}

void GameScene::enableHumanInputType(const BeforeReactionData& candidates, TileCode chankanHai) {
    mHumanBeforeReactionData = candidates;
    mReactionButtonManager.setOptions(candidates);
    mReactionButtonManager.show();
    // The tile is marked before doNakiSkip, because an automatic pass can run straight through to
    // kyokuLoopAfterReaction, which stops the blinking.
    mBlinkHai = mPlayerViewManager.getClaimableHai(chankanHai);
    if (mBlinkHai) mBlinkHai->setBlink(true);
    doNakiSkip();
}

void GameScene::disableHumanInputType() {
    // The buttons must be hidden before the resets, since currentButtonManager picks them by the
    // data that is cleared next.
    if (auto* buttons = currentButtonManager()) buttons->hide();
    mBeforeActionData.reset();
    mHumanBeforeReactionData.reset();
    mSelectedHai.reset();
}

void GameScene::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) onMouseDown(event.global);
}

void GameScene::onMouseDown(Point global) {
    resume();
    const auto* buttons = currentButtonManager();
    if (!buttons || buttons->isHaiSelectionMode()) return;
    if (humanInputType() == HumanInputType::Action) {
        onMouseDownAction(global);
    } else {
        passReaction(Pace::AtOnce);
    }
}

void GameScene::onMouseDownAction(Point global) {
    const HaiViewPtr hai = mPlayerViewManager.getMouseDownHai(global);
    // A second tap on the selected tile discards it. The null check matters: with nothing
    // selected, a tap beside the tiles would also compare equal, and discardSelectedHai would
    // dereference null.
    if (hai && hai == mSelectedHai) {
        discardSelectedHai();
        return;
    }
    onButtonCancel();
    mSelectedHai = hai;
    if (hai) mPlayerViewManager.selectHaiAnimation(*hai);
}

void GameScene::onButtonCancel() {
    if (const auto hai = std::move(mSelectedHai)) mPlayerViewManager.unSelectHaiAnimation(*hai);
}

void GameScene::discardSelectedHai() {
    const auto token = mActionButtonManager.isRichiSelectableMode()
                           ? mActionButtonManager.findRichiMove(mSelectedHai->hai())
                           : mPlayerViewManager.getHumanPlayer()->createSutehaiCode(mSelectedHai);
    // An empty token sends nothing, and the tile stays selected.
    if (token) inputAction(*token);
}

void GameScene::passReaction(Pace pace) {
    inputReaction(toText(mPlayerViewManager.getHumanPlayer()->id()), pace);
}

void GameScene::doAutoDapaiAfterRichi() {
    if (!mAutoDapaiAfterRichi || !mBeforeActionData || !mPlayerViewManager.getHumanPlayer()->isRichi()) return;
    const BeforeActionData& turn = *mBeforeActionData;
    if (turn.tsumoAgariActionData || !turn.ankanActionDataList.empty()) return;
    // `turn` refers into mBeforeActionData, which inputAction clears on success, so the token is
    // built first and `turn` must not be read afterwards.
    inputAction(moveToken(turn.turnId, MoveLetter::DiscardDrawn, turn.tsumo), Pace::AfterWait);
    mUITimeline.completeForce();
}

void GameScene::doNakiSkip() {
    if (!mNakiSkip || !mHumanBeforeReactionData) return;
    // The list holds the human's candidates alone, so a win offered to a computer player does not
    // stop the skip; one offered to the human does.
    if (std::ranges::count(mHumanBeforeReactionData->reactionList, MoveLetter::Win, &ActionData::code) > 0) return;
    passReaction(Pace::AfterWait);
    mUITimeline.completeForce();
}

}  // namespace tilvane
