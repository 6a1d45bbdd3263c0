// The steps of a match. Each one waits, runs an animation that calls the next, or stops for the human.
// A reply may hold several blocks, so it is handed from step to step until the last of them has been shown.
#include <set>

#include "base/DebugOutput.h"
#include "engine/ReplyLines.h"
#include "engine/record/ParseTonpuStr.h"
#include "engine/store/Score.h"
#include "shell/social/GameCenterCalls.h"
#include "table/GameScene.h"

namespace tilvane {
namespace {

constexpr double KYOKU_START_TIME = 0.5;
constexpr double CPU_PROC_TIME = 0.3;
constexpr double NEXT_TURN_TIME = 0.3;

bool isKyokuOver(EngineState state) {
    return state == EngineState::WaitInitKyoku || state == EngineState::WaitInitGame;
}

}  // namespace

// All waits share mMainTimeline and set it up afresh, so only one next step can be pending here.
// The steps capture their reply by value, because the caller's own is gone when the time is up.
void GameScene::wait(double seconds, Step next) {
    mMainTimeline.reInit();
    mMainTimeline.wait(seconds).call(std::move(next));
    mMainTimeline.startT();
}

void GameScene::onNextGame() {
    reset();
    // The first line that parses as an opening is used; if none does, no hand is begun. The
    // players are created before onNextKyoku, whose later steps fill them with the hand's data.
    for (const std::string& line : sendCmd(MahjongCMD::RECV_INIT_GAME).messages) {
        if (const auto game = ParseTonpuStr::parseInitGame(line)) {
            mPlayerViewManager.createPlayers(game->playerGameDataList);
            onNextKyoku();
            return;
        }
    }
}

void GameScene::onNextKyoku(bool isReset) {
    // Read before the command, which moves the engine on from the settled hand. Replaying a hand
    // from its result, in WaitInitKyoku say, gives true and leads to resetScore; a reset in
    // mid-hand, in WaitAction, gives false, as that hand has not changed the scores through its
    // result yet.
    const bool replaysSettledKyoku = isReset && isKyokuOver(mEngineState);
    const JsonCmd reply = sendCmd(MahjongCMD::RECV_INIT_KYOKU, {std::string(), isReset});
    if (!reply.result) return;
    if (replaysSettledKyoku) mPlayerViewManager.resetScore();
    kyokuReset();
    wait(KYOKU_START_TIME, [this, reply] { cmdRecvInitKyoku(reply); });
}

void GameScene::cmdRecvInitKyoku(const JsonCmd& reply) {
    showMyAdText();
    kyokuLoopBegin(reply);
}

void GameScene::kyokuLoopBegin(const JsonCmd& reply) {
    const auto block = reply.block(marker::KYOKU_LOOP_BEGIN);
    if (block.empty()) return;
    const InitKyokuData kyoku = ParseTonpuStr::parseInitKyoku(block);
    mTakuViewManager.setKyokuData(kyoku.takuKyokuData);
    mPlayerViewManager.setPlayerKyokuDataList(kyoku.playerKyokuDataList);
    mAnimationManager.executeKyokuStart([this, reply] { kyokuLoopBeforeAction(reply); });
}

void GameScene::kyokuLoopBeforeAction(const JsonCmd& reply) {
    const auto block = reply.block(marker::KYOKU_LOOP_BEFORE_ACTION);
    if (block.empty()) return;
    const BeforeActionData turn = ParseTonpuStr::parseKyokuLoopBeforeAction(block);
    mPlayerViewManager.setTurn(turn.turnId);
    if (turn.doraData) mTakuViewManager.setDoraData(*turn.doraData);
    // A turn without a draw, such as one after a claimed discard, leaves the hand and the count of
    // remaining tiles alone.
    if (turn.tsumo != NO_TILE) {
        mPlayerViewManager.doTsumo(turn.tsumo);
        mTakuViewManager.setRestNum(turn.restTsumoNum);
    }
    beginTurn(turn);
}

void GameScene::beginTurn(const BeforeActionData& turn) {
    if (turn.turnId == mPlayerViewManager.getHumanPlayer()->id()) {
        enableHumanInputType(turn);
    } else {
        inputAction(toText(turn.turnId), Pace::AfterWait);
    }
}

void GameScene::inputAction(const std::string& tonpuStr, Pace pace) {
    // Input that comes when the engine is not waiting for an action, such as a late tap, is
    // dropped. A refused one returns before disableHumanInputType, so the human's decision stays
    // open.
    if (mEngineState != EngineState::WaitAction) return;
    const JsonCmd reply = sendCmd(MahjongCMD::RECV_ACTION, {tonpuStr});
    if (!reply.result) return;
    saveIfKyokuOver(reply);
    disableHumanInputType();
    if (pace == Pace::AtOnce) {
        cmdRecvAction(reply);
    } else {
        wait(CPU_PROC_TIME, [this, reply] { cmdRecvAction(reply); });
    }
}

void GameScene::cmdRecvAction(const JsonCmd& reply) {
    for (const std::string& line : reply.messages) {
        // The first line with moves is played. The whole reply travels on, since its later blocks
        // are needed once the animation has ended.
        if (const auto moves = ParseTonpuStr::parseActionExecute(line); !moves.empty()) {
            mAnimationManager.executeAction(moves, [this, reply] { kyokuLoopAfterAction(reply); });
            return;
        }
    }
}

void GameScene::kyokuLoopAfterAction(const JsonCmd& reply) {
    mPlayerViewManager.setGrayHais(false);
    if (reply.engineState == EngineState::WaitReaction) {
        kyokuLoopBeforeReaction(ParseTonpuStr::parseBeforeReaction(reply.block(marker::KYOKU_LOOP_BEFORE_REACTION)));
    } else {
        kyokuLoopAfterMove(reply);
    }
}

// The computer players answer first, each once however many candidates it has; the human is asked last.
void GameScene::kyokuLoopBeforeReaction(const BeforeReactionData& window) {
    const int humanId = mPlayerViewManager.getHumanPlayer()->id();
    BeforeReactionData humanCandidates;
    // With candidates for ids 1, 1 and 2 and a human of id 0, insert succeeds for the first 1 and
    // for 2, so each of the two gives one answer.
    std::set<int> asked;
    for (const ActionData& candidate : window.reactionList) {
        if (candidate.id == humanId) {
            humanCandidates.addReaction(candidate);
        } else if (asked.insert(candidate.id).second) {
            inputReaction(toText(candidate.id), Pace::AfterWait);
        }
    }
    // Opened only after the loop, because each accepted computer answer runs disableHumanInputType
    // and would close the human's decision again.
    if (!humanCandidates.reactionList.empty()) enableHumanInputType(humanCandidates, window.chankanHai);
}

void GameScene::inputReaction(const std::string& tonpuStr, Pace pace) {
    if (mEngineState != EngineState::WaitReaction) return;
    const JsonCmd reply = sendCmd(MahjongCMD::RECV_REACTION, {tonpuStr});
    if (!reply.result) return;
    saveIfKyokuOver(reply);
    disableHumanInputType();
    cmdRecvReaction(reply);
    // When the human's answer settles the window without a claim, kyokuLoopAfterMove has just
    // queued the next turn on the main timeline, and this skips that wait.
    if (pace == Pace::AtOnce) mMainTimeline.completeForce();
}

void GameScene::cmdRecvReaction(const JsonCmd& reply) {
    const auto executed = ParseTonpuStr::parseReactionExecute(reply.messages.front());
    if (executed.empty()) {
        kyokuLoopAfterReaction(reply);
    } else {
        mAnimationManager.executeReaction(executed.front(), [this, reply] { kyokuLoopAfterReaction(reply); });
    }
}

// Nothing follows an answer that was only stored: others have yet to give theirs.
void GameScene::kyokuLoopAfterReaction(const JsonCmd& reply) {
    if (reply.engineState == EngineState::WaitReaction) return;
    // The blinking lasts through stored answers and stops once the window has closed. Moving the
    // pointer out also empties mBlinkHai.
    if (const auto hai = std::move(mBlinkHai)) hai->setBlink(false);
    kyokuLoopAfterMove(reply);
}

// The action and reaction paths meet here. The reply that closed the move already carries the next
// turn's opening block, so no further command is sent for it.
void GameScene::kyokuLoopAfterMove(const JsonCmd& reply) {
    if (reply.engineState == EngineState::WaitAction) {
        wait(NEXT_TURN_TIME, [this, reply] { kyokuLoopBeforeAction(reply); });
    } else if (isKyokuOver(reply.engineState)) {
        kyokuLoopEnd(reply);
    }
}

// The move that ends a hand, or the match, is kept at once, so that a crash or a power cut costs at most the hand in
// play. The save comes back as this hand's result, with its points counted once.
void GameScene::saveIfKyokuOver(const JsonCmd& reply) {
    if (isKyokuOver(reply.engineState)) save();
}

void GameScene::kyokuLoopEnd(const JsonCmd& reply) {
    const auto result = ParseTonpuStr::parseKyokuEndData(reply.block(marker::KYOKU_LOOP_END));
    if (!result) return;
    mPlayerViewManager.updateKyokuScoreDataList(result->scoreDataList);
    reportTotalScore();

    // This stays empty unless the match is over too, and showKyokuEnd takes the emptiness as the
    // sign to go on to the next hand.
    std::optional<GameEndData> gameEnd;
    if (reply.engineState == EngineState::WaitInitGame) {
        gameEnd = ParseTonpuStr::parseGameEndData(reply.block(marker::GAME_LOOP_END));
    }
    showKyokuEnd(*result, gameEnd);
}

void GameScene::reportTotalScore() {
    gameCenterReportScore(LEADERBOARD_KYOKU_WINS, getValue(MahjongCMD::GET_SCORE, Score::KYOKU_WINNING_NUM));
}

void GameScene::setBlinkHaiKyokuEnd(const KyokuEndData& result) {
    // A win by Tsumo is on the winner's own draw, so there is no claimed tile to mark.
    if (result.agariType != AgariType::Ron) return;
    if (const auto winningHai = mPlayerViewManager.getClaimableHai(result.chankanHai)) winningHai->setBlink(true);
}

void GameScene::showKyokuEnd(KyokuEndData result, const std::optional<GameEndData>& gameEnd) {
    // The rows are rebuilt from the player views, so their scores must have been updated or
    // restored before this call.
    result.scoreDataList = mPlayerViewManager.createKyokuScoreDataList();
    setBlinkHaiKyokuEnd(result);
    mAnimationManager.executeKyokuEnd(result, [this, gameEnd] {
        if (gameEnd) {
            gameLoopEnd(*gameEnd);
        } else {
            onNextKyoku();
        }
    });
}

void GameScene::gameLoopEnd(const GameEndData& result) {
    debugLine("gameLoopEnd");
    // With an empty ranking the animation ends at once, and the next match starts without a popup.
    mAnimationManager.executeGameEnd(mPlayerViewManager.createGameEndData(result), [this] { onNextGame(); });
}

}  // namespace tilvane
