// The blocks of a hand's replies. Clients read them by position, so every line is sent even when it has nothing to say.

#include "base/Format.h"
#include "engine/MahjongGameEngine.h"
#include "engine/ReplyLines.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/Options.h"

namespace tilvane {

// Expects the hand to be set up already, since it only reports it. The state is still the old one
// here; the last call makes the first draw and moves it to WaitAction.
void MahjongGameEngine::kyokuLoopBegin(int seed) {
    const Taku& taku = mMatchSim->taku();
    const TonpuLines& lines = mMatchSim->tonpuLog().lines();
    sendCmd(marker::KYOKU_LOOP_BEGIN);
    sendTagged(tag::KYOKU_SEED, toText(seed));
    sendCmd(lines.mLogKyokuStart);
    sendLines(lines.mLogKyokuBeginTehaiList);
    sendCmd(lines.mLogKyokuDora);
    sendTagged(tag::TURN, toText(playerIdOf(taku.mTurn)));
    sendTagged(tag::REST, toText(taku.getRestTsumoNum()));
    kyokuLoopContinue(Step::Draw);
}

// Each branch sends its block and leaves mState at what the engine waits for next, which the
// prompt then reads.
void MahjongGameEngine::kyokuLoopContinue(Step step) {
    switch (step) {
        case Step::Draw:
        case Step::DiscardAfterCall: kyokuLoopBeforeAction(step == Step::Draw); break;
        case Step::Reactions: kyokuLoopBeforeReaction(); break;
        case Step::KyokuEnd:
            kyokuLoopEnd();
            // Comes second because the hand's result must precede the match's end in the reply,
            // and because only this call sets the state after a hand.
            gameLoopEnd();
            break;
    }
}

void MahjongGameEngine::kyokuLoopBeforeAction(bool draws) {
    const Taku& taku = mMatchSim->taku();
    mState = EngineState::WaitAction;
    sendCmd(marker::KYOKU_LOOP_BEFORE_ACTION);
    sendTagged(tag::TURN, toText(playerIdOf(taku.mTurn)));
    // After a call there is no drawn tile to report, so an empty riichi line closes the block, and
    // the lines below are sent only after a draw.
    if (!draws) return sendTagged(tag::RICHI, {});

    // The draw must come first: the log, the possible moves and the remaining count below are all
    // read after it.
    mMatchSim->doTsumo();
    sendTagged(tag::TSUMO_HAI, mMatchSim->tonpuLog().getCurrentLogKyokuHaifu());
    sendCmd(mMatchSim->tonpuLog().lines().mLogKyokuDora);
    sendTagged(tag::TSUMO_AGARI, canTsumoAgari(taku));
    sendTagged(tag::RICHI, join(canRichi(taku), " "));
    sendTagged(tag::ANKAN, join(canAnkan(taku), " "));
    sendTagged(tag::KAKAN, join(canKakan(taku), " "));
    sendTagged(tag::REST, toText(taku.getRestTsumoNum()));
}

void MahjongGameEngine::kyokuLoopBeforeReaction() {
    mState = EngineState::WaitReaction;
    sendCmd(marker::KYOKU_LOOP_BEFORE_REACTION);
    // openReactions runs while this line is built, so the candidates sent are the ones it returns.
    sendTagged(tag::REACTION_CANDIDATES, join(mMatchSim->openReactions(), " "));
    sendTagged(tag::CHANKAN_HAI, getTonpuHai(mMatchSim->taku().getKakanHai()));
}

void MahjongGameEngine::kyokuLoopEnd() {
    // Must run before the result lines are read and sent.
    mMatchSim->kyokuEnd();
    const TonpuLines& lines = mMatchSim->tonpuLog().lines();
    sendCmd(marker::KYOKU_LOOP_END);
    sendCmd(join(lines.mLogKyokuScoreList, " "));
    sendCmd(lines.mLogKyokuYakuHan);
    sendCmd(join(lines.mLogKyokuYakuList, " "));
    sendTagged(tag::CHANKAN_HAI, getTonpuHai(mMatchSim->taku().mChankan));
}

void MahjongGameEngine::gameLoopEnd() {
    // While the match goes on, the reply ends with the hand's block and the next hand is awaited.
    // Otherwise the closing lines follow and a new match can start.
    if (!mMatchSim->gameEnd()) {
        mState = EngineState::WaitInitKyoku;
        return;
    }
    mState = EngineState::WaitInitGame;
    sendCmd(marker::GAME_LOOP_END);
    sendLines(mMatchSim->tonpuLog().lines().mLogGameEndList);
}

}  // namespace tilvane
