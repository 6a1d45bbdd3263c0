/*
 * Chooses the moves of a style, and finds positions by playing whole matches on an engine without
 * a scene. For each seed a rehearsal lets the computers play until the human is asked or a hand
 * ends, shows that position to the test, and then either saves it or plays on. The rehearsal takes
 * its moves from the same two functions as the player at the table, so a style follows the same
 * rules in both.
 */
#include "support/app/TableStrategy.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "engine/MahjongGameEngine.h"
#include "engine/record/CreateData.h"
#include "engine/sim/MatchSim.h"

namespace tilvane::test {
namespace {

constexpr int MAX_MATCHES = 500;

bool makesCalls(Style style) {
    return style == Style::Caller || style == Style::Hoarder;
}

TileCode chooseDiscard(Style style, const Taku& taku) {
    const Player& human = taku.currentPlayer();
    // After a riichi the hand is fixed, so only the drawn tile can go.
    if (human.isRichi()) return human.mTsumo;
    const TileCounts tiles = human.tehaiWithTsumo();
    if (!makesCalls(style)) {
        // The AI writes its memory and its action into the player, so it works on a copy and the
        // real match stays as it is. Its memory is emptied first, so that the advice rests on this
        // table and not on earlier turns.
        Taku trial = taku;
        trial.currentPlayer().mSampleAI = {};
        trial.currentPlayer().mSampleAI.AIAction(MSG::Tsumo, trial.mTurn, trial);
        const TileCode advice = trial.currentPlayer().mAction.mSutehai;
        // The advice counts only when the hand holds that tile. Otherwise the drawn tile goes, and
        // without one the rule below decides.
        if (tiles[advice] > 0) return advice;
        if (human.mTsumo != NO_TILE) return human.mTsumo;
    }
    // The lowest score goes, and the first in the list among equals. A lone tile scores 1, a pair
    // 2 and a triplet 3, while a single tile that matches an own pon scores 1 + 3 = 4 and so is
    // kept longest.
    return std::ranges::min(listTiles(tiles), {}, [&](TileCode tile) { return tiles[tile] + 3 * human.hasPon(tile); });
}

// Plays one engine's match for all four seats.
class Rehearsal {
public:
    // Each match has its own range of hand seeds: seed 2 deals from 2001 and seed 3 from 3001, so
    // they share none within the first 1000 deals.
    Rehearsal(Style style, int seed) : mStyle(style), mHandSeed(seed * 1000) {
        send(MahjongCMD::RECV_INIT);
        send(MahjongCMD::RECV_INIT_GAME, {seed});
        deal();
    }

    bool saveWhen(const PositionTest& isWanted) {
        for (;;) {
            playComputers();
            LoadData records = CreateData(mEngine.matchSim()).createLoadData(mState);
            // Tested before the end of the match is, so that the final result can be the wanted
            // position too.
            if (isWanted({taku(), records})) return send(MahjongCMD::RECV_SAVE);
            if (mState == EngineState::WaitInitGame) return false;
            playHuman(records);
        }
    }

private:
    const Taku& taku() const { return mEngine.matchSim().taku(); }

    // Takes over the engine's new state, which steers the loops below. It returns true or throws,
    // so saveWhen can return its answer directly.
    bool send(std::string_view word, std::vector<JsonCmd::Param> params = {}) {
        const JsonCmd reply = mEngine.recvCmd(JsonCmd::create(word, std::move(params)));
        mState = reply.engineState;
        if (!reply.result) throw std::runtime_error(format("{0} refused: {1}", word, join(reply.messages, " ")));
        return true;
    }

    void deal() { send(MahjongCMD::RECV_INIT_KYOKU, {++mHandSeed, false}); }

    void playComputers() {
        const auto hasToAnswer = [this](const Player& player) {
            return !player.isHuman() && mEngine.matchSim().awaitsReaction(player.mIndex);
        };
        // Each command can change whose move it is, so the one to answer is sought again every
        // time. Computers send only their id, without naming a move. The loop ends when the human
        // alone is left to answer, or when the hand or match is over.
        for (;;) {
            const auto answering = std::ranges::find_if(taku().mPlayers, hasToAnswer);
            if (mState == EngineState::WaitAction && !taku().isHumanPlayerTurn()) {
                send(MahjongCMD::RECV_ACTION, {toText(taku().currentPlayer().id())});
            } else if (mState == EngineState::WaitReaction && answering != taku().mPlayers.end()) {
                send(MahjongCMD::RECV_REACTION, {toText(answering->id())});
            } else {
                return;
            }
        }
    }

    void playHuman(const LoadData& records) {
        if (records.beforeActionData) {
            send(MahjongCMD::RECV_ACTION, {chooseAction(mStyle, taku(), *records.beforeActionData)});
        } else if (records.beforeReactionData) {
            const int humanId = taku().humanPlayer().id();
            send(MahjongCMD::RECV_REACTION, {chooseReaction(mStyle, humanId, *records.beforeReactionData)});
        } else {
            // With neither a turn nor a call to answer the hand is over, and saveWhen has already
            // ruled out the end of the match.
            deal();
        }
    }

    Style mStyle;
    int mHandSeed;
    MahjongGameEngine mEngine;
    EngineState mState = EngineState::None;
};

}  // namespace

std::string chooseAction(Style style, const Taku& taku, const BeforeActionData& turn) {
    if (const auto& win = turn.tsumoAgariActionData; win && win->code == MoveLetter::Win) return win->tonpuStr;
    if (style == Style::Closed || style == Style::Caller) {
        const auto& richis = turn.richiActionDataList;
        if (!turn.ankanActionDataList.empty()) return turn.ankanActionDataList.back().tonpuStr;
        if (!turn.kakanActionDataList.empty()) return turn.kakanActionDataList.back().tonpuStr;
        // The first two entries are a declaration and its discard, and together they make one
        // token.
        if (!richis.empty()) return richiPair(richis[0].tonpuStr, richis[1].tonpuStr);
    }
    const TileCode discard = chooseDiscard(style, taku);
    // When the chosen tile equals the drawn one, the drawn one goes, even if the hand holds
    // another like it.
    return moveToken(turn.turnId, discard == turn.tsumo ? MoveLetter::DiscardDrawn : MoveLetter::Discard, discard);
}

std::string chooseReaction(Style style, int humanId, const BeforeReactionData& candidates) {
    const auto rons = candidates.getRonList(false);
    if (!rons.empty() && rons.front().code == MoveLetter::Win) return rons.front().tonpuStr;
    if (makesCalls(style)) {
        // A kan goes before a pon and a pon before a chi; within a kind the last option is taken.
        // With nothing to call, the bare id passes.
        for (const auto& calls : {candidates.getKanList(), candidates.getPonList(), candidates.getChiList()}) {
            if (!calls.empty()) return calls.back().tonpuStr;
        }
    }
    return toText(humanId);
}

void savePosition(Style style, const PositionTest& isWanted, int firstSeed) {
    // Each seed gets a fresh engine. From seed 1 the last match tried is 500.
    for (int seed = firstSeed; seed < firstSeed + MAX_MATCHES; ++seed) {
        if (Rehearsal(style, seed).saveWhen(isWanted)) return;
    }
    throw std::runtime_error("no match holds the wanted position");
}

}  // namespace tilvane::test
