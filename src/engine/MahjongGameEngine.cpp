// Dispatch and the game words. The blocks that these add to a reply are in MahjongGameEngineBlocks.cpp.

#include "engine/MahjongGameEngine.h"

#include <utility>

#include "base/Console.h"
#include "base/DebugOutput.h"
#include "base/Format.h"
#include "base/GetText.h"
#include "base/KeyValueStore.h"
#include "engine/ReplyLines.h"
#include "engine/StoreCommands.h"
#include "engine/record/CreateData.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/SavedMatch.h"

namespace tilvane {
namespace {

// A match that was saved in no state of play, as after "end" or before "init", is not damaged; it only leaves
// nothing to take up.
bool isAbandoned(const SavedMatch& saved) {
    const auto state = parseEngineState(saved.stateWord);
    return state != EngineState::WaitInitGame && state != EngineState::WaitInitKyoku &&
           state != EngineState::WaitAction && state != EngineState::WaitReaction;
}

// What the engine saves before its first match: a new match loses nothing by replacing it.
bool holdsNoMatch(const SavedMatch& saved) {
    return saved.gameMode == MatchSim::NO_MATCH && saved.tonpuLog == TonpuLines{};
}

std::string awaitedIds(const MatchSim& matchSim) {
    std::vector<std::string> ids;
    for (int seat = 0; seat < SEAT_NUM; ++seat) {
        if (matchSim.awaitsReaction(seat)) ids.push_back(toText(playerIdOf(seat)));
    }
    return join(ids, ",");
}

}  // namespace

MahjongGameEngine::MahjongGameEngine() : mMatchSim(std::make_unique<MatchSim>()) {
    printToConsole("Loading AI...");
}

MahjongGameEngine::~MahjongGameEngine() = default;

JsonCmd& MahjongGameEngine::recvCmd(JsonCmd& command) {
    if (mJsonObj && !command.immediate) {
        sendCmd(_("コマンド処理中"));
        command.result = false;
        return command;
    }
    JsonCmd* const interrupted = std::exchange(mJsonObj, &command);
    dispatch();
    command.engineState = mState;
    mJsonObj = interrupted;
    return command;
}

JsonCmd MahjongGameEngine::recvCmd(JsonCmd&& command) {
    return std::move(recvCmd(command));
}

bool MahjongGameEngine::recvCmdStr(std::string_view command, std::string_view params) {
    if (!Console::find()) return false;
    const EngineState before = mState;
    JsonCmd request = JsonCmd::createWithText(command, params);
    if (playerIdIn(command)) {
        if (mState == EngineState::WaitAction) request = JsonCmd::createWithText(MahjongCMD::RECV_ACTION, command);
        if (mState == EngineState::WaitReaction) request = JsonCmd::createWithText(MahjongCMD::RECV_REACTION, command);
    }
    recvCmd(request);
    for (const std::string& line : request.messages) printToConsole("[e] " + line);
    for (const std::string& line : request.prompts) printToConsole("[eP] " + line);
    const bool isMove = request.cmd == MahjongCMD::RECV_ACTION || request.cmd == MahjongCMD::RECV_REACTION;
    return mState != before || (isMove && request.result);
}

void MahjongGameEngine::dispatch() {
    JsonCmd& command = *mJsonObj;
    if (runStoreCommand(command)) return;
    if (command.cmd == MahjongCMD::PRINT_TEHAI) {
        sendLines(TonpuLog::getLogKyokuCurrentTehaiList(mMatchSim->taku()));
        command.result = true;
        return;
    }
    command.result = runGameWord();
    prompt();
}

bool MahjongGameEngine::runGameWord() {
    using namespace MahjongCMD;
    using Handler = bool (MahjongGameEngine::*)();
    static constexpr std::pair<std::string_view, Handler> HANDLERS[] = {
        {RECV_INIT, &MahjongGameEngine::cmdInit},
        {RECV_INIT_GAME, &MahjongGameEngine::cmdInitGame},
        {RECV_INIT_KYOKU, &MahjongGameEngine::cmdInitKyoku},
        {RECV_ACTION, &MahjongGameEngine::cmdAction},
        {RECV_REACTION, &MahjongGameEngine::cmdReaction},
        {RECV_END, &MahjongGameEngine::cmdEnd},
        {RECV_SAVE, &MahjongGameEngine::cmdSave},
        {RECV_LOAD, &MahjongGameEngine::cmdLoad},
    };
    for (const auto& [word, handler] : HANDLERS) {
        if (mJsonObj->cmd == word) return (this->*handler)();
    }
    sendCmd(mJsonObj->cmd == PRINT ? _("場札の情報\n") : _("コマンドエラー！"));
    return false;
}

void MahjongGameEngine::prompt() {
    auto& prompts = mJsonObj->prompts;
    switch (mState) {
        case EngineState::WaitInit: prompts.push_back(_("initしてください")); break;
        case EngineState::WaitInitGame: prompts.push_back(_("init_gameしてください")); break;
        case EngineState::WaitInitKyoku: prompts.push_back(_("init_kyokuしてください")); break;
        case EngineState::WaitAction:
            prompts.push_back(_("actionしてください") + " 順番:" + toText(playerIdOf(mMatchSim->taku().mTurn)));
            break;
        case EngineState::WaitReaction:
            prompts.push_back(_("reactionしてください") + " できるid:" + awaitedIds(*mMatchSim));
            break;
        case EngineState::None:
        case EngineState::End: break;
    }
}

bool MahjongGameEngine::cmdInit() {
    if (!requireState(EngineState::WaitInit)) return false;
    sendCmd(_("Tilvane！ ver 1.0"));
    mState = EngineState::WaitInitGame;
    return true;
}

bool MahjongGameEngine::cmdInitGame() {
    if (mState == EngineState::WaitInit) {
        sendCmd(_("Initしてください"));
        return false;
    }
    const int seed = mMatchSim->initGame(mJsonObj->intParam(0));
    sendCmd(marker::GAME_LOOP_BEGIN);
    sendTagged(tag::GAME_SEED, toText(seed));
    sendCmd(mMatchSim->tonpuLog().lines().mLogGameStart);
    mState = EngineState::WaitInitKyoku;
    return true;
}

bool MahjongGameEngine::cmdInitKyoku() {
    const bool isRestart = mJsonObj->intParam(1) == 1;
    if (!isRestart && !requireState(EngineState::WaitInitKyoku)) return false;
    if (isRestart && !mMatchSim->taku().hasKyoku()) {
        sendTagged(tag::ERROR, "やり直す局がない");
        return false;
    }
    kyokuLoopBegin(isRestart ? mMatchSim->restartKyoku() : mMatchSim->initKyoku(mJsonObj->intParam(0)));
    return true;
}

bool MahjongGameEngine::cmdAction() {
    if (!requireState(EngineState::WaitAction)) return false;
    if (const auto refusal = mMatchSim->doAction(mJsonObj->textParam(0))) {
        sendTagged(tag::ERROR, *refusal);
        return false;
    }
    sendTagged(tag::ACTION_EXECUTED, mMatchSim->tonpuLog().getCurrentLogKyokuHaifu());
    kyokuLoopContinue(mMatchSim->afterAction());
    return true;
}

bool MahjongGameEngine::cmdReaction() {
    if (mJsonObj->params.size() > 1) return false;
    const std::string answer = mJsonObj->textParam(0);
    if (const auto refusal = mMatchSim->doReaction(answer)) {
        sendTagged(tag::ERROR, *refusal);
        return false;
    }
    if (mMatchSim->isReactionOpen()) {
        sendTagged(tag::REACTION_STORED, answer);
        return true;
    }
    if (mMatchSim->taku().getLastReaction()) {
        sendTagged(tag::REACTION_EXECUTED, mMatchSim->tonpuLog().getCurrentLogKyokuHaifu());
    } else {
        sendTagged(tag::NO_REACTION, answer);
    }
    kyokuLoopContinue(mMatchSim->afterReaction());
    return true;
}

bool MahjongGameEngine::cmdEnd() {
    // A late answer must not take up the abandoned hand again.
    mMatchSim->closeReactionList();
    mState = EngineState::End;
    sendCmd(_("ENDメッセージを受け取りました。"));
    return true;
}

// The reply speaks of the match, which is saved even when a full disk refuses its file: the store holds it for `load`,
// and its next write, at a later save or the close, puts it in the file. Any other store that could not be written
// before, as a hand's statistics on a full disk, is written with it, and tells of its own failure.
bool MahjongGameEngine::cmdSave() {
    static_cast<void>(mMatchSim->save2(mState).write());
    KeyValueStore::i().flushPending();
    sendCmd(_("セーブ成功"));
    return true;
}

// The match is restored beside the current one, which it replaces only once it has proved sound.
bool MahjongGameEngine::cmdLoad() {
    const auto saved = SavedMatch::read();
    if (saved && isAbandoned(*saved)) {
        // The engine writes only its own state words, so another one is damage, and the file is kept like any other.
        if (!parseEngineState(saved->stateWord)) SavedMatch::setAside("its state is none of the engine's");
        return false;
    }
    MatchSim restored;
    const auto state = saved ? restored.load2(*saved) : std::nullopt;
    if (!state) {
        if (saved && !holdsNoMatch(*saved)) SavedMatch::setAside("it is not a match that play can have produced");
        sendCmd(_("ロード失敗"));
        return false;
    }
    *mMatchSim = std::move(restored);
    mState = *state;
    mJsonObj->recvData = CreateData(*mMatchSim).createLoadData(mState);
    sendCmd(_("ロード成功"));
    return true;
}

bool MahjongGameEngine::requireState(EngineState required) {
    if (mState == required) return true;
    sendCmd(format("command error. state:{0} enable state:{1}", engineStateWord(mState), engineStateWord(required)));
    return false;
}

void MahjongGameEngine::sendCmd(std::string_view line) {
    mJsonObj->messages.emplace_back(line);
}

void MahjongGameEngine::sendLines(std::span<const std::string> lines) {
    mJsonObj->messages.insert(mJsonObj->messages.end(), lines.begin(), lines.end());
}

void MahjongGameEngine::sendTagged(std::string_view tag, std::string_view payload) {
    mJsonObj->messages.emplace_back("[").append(tag).append("]").append(payload);
}

}  // namespace tilvane
