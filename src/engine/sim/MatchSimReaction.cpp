// The window in which the other seats answer a discard or an added kan.

#include <algorithm>

#include "engine/record/MoveReader.h"
#include "engine/sim/Correction.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/Options.h"

namespace tilvane {
namespace {

bool offers(const std::vector<std::string>& options, std::string_view token) {
    return std::ranges::find(options, token) != options.end();
}

bool offersRon(const std::vector<std::string>& options, const Player& player) {
    return offers(options, moveToken(player.id(), MoveLetter::Win));
}

}  // namespace

void MatchSim::createReactionList() {
    // afterReaction may follow without any answer being given and must not find the reaction of an
    // earlier window.
    mTaku.mLastReactionPlayer.reset();
    const TileCode kakanHai = mTaku.getKakanHai();
    for (Player& player : mTaku.mPlayers) {
        if (player.mIndex == mTaku.mTurn) continue;
        // A seat that passes leaves its action untouched, so an old one would be taken for its
        // answer when the window is resolved.
        player.mAction = {};
        auto& options = mReactionList[player.mIndex];
        options = reactionOptions(mTaku, player);
        // Added after reactionOptions has judged furiten, so the tile does not spoil the ron
        // offered now. If the seat lets it pass, isFuriten counts it for the rest of the hand.
        if (kakanHai != NO_TILE && offersRon(options, player)) player.mChankanList.push_back(kakanHai);
    }
}

bool MatchSim::isReactionOpen() const {
    return std::ranges::any_of(mReactionList, [](const auto& options) { return !options.empty(); });
}

std::vector<std::string> MatchSim::openReactions() const {
    std::vector<std::string> tokens;
    for (const auto& options : mReactionList) tokens.insert(tokens.end(), options.begin(), options.end());
    return tokens;
}

MatchSim::Refusal MatchSim::doReaction(std::string_view token) {
    constexpr std::string_view NOT_OFFERED = "リアクションリストにない";
    if (token.empty()) return "パラメータが空";
    const int seat = seatOf(playerIdIn(token).value_or(0));
    if (seat < 0 || seat >= SEAT_NUM) return "playerId異常!";
    if (seat == mTaku.mTurn && isReactionOpen()) return "ターンの人のリアクション";

    Player& player = mTaku.mPlayers[seat];
    auto& options = mReactionList[seat];
    if (options.empty()) return NOT_OFFERED;
    // An offered token is taken from any seat. For anything else a computer seat chooses for
    // itself, while a human's single character is a pass and leaves the action empty. A longer
    // human token is refused with the options kept, so the seat can answer again.
    if (offers(options, token)) {
        player.mAction = convertActionFromHaifuReaction(token, mTaku.getLastSutehai());
    } else if (!player.isHuman()) {
        chooseCpuReaction(player);
    } else if (token.size() > 1) {
        return NOT_OFFERED;
    }
    // Empty options mark the seat as having answered. They are cleared only now because
    // chooseCpuReaction still reads them.
    options.clear();
    if (!isReactionOpen()) resolveReactions();
    return std::nullopt;
}

void MatchSim::chooseCpuReaction(Player& player) {
    // A valid ron is taken without asking the AI. The no-yaku and furiten letters do not match
    // here, and on an added kan without a ron the seat simply passes.
    if (offersRon(mReactionList[player.mIndex], player)) {
        player.mAction = {ActionType::Ron};
    } else if (mTaku.getKakanHai() == NO_TILE) {
        player.mSampleAI.AIAction(MSG::Reaction, player.mIndex, mTaku);
    }
}

// The record tells only of the answer that was executed: a next token that is no offered answer means all passed.
void MatchSim::doReactionLoad(const std::string& nextToken) {
    for (Player& player : mTaku.mPlayers) {
        // Tokens carry the player id, so at most one seat's options can match.
        if (!offers(mReactionList[player.mIndex], nextToken)) continue;
        player.mAction = convertActionFromHaifuReaction(nextToken, mTaku.getLastSutehai());
    }
    closeReactionList();
    resolveReactions();
}

void MatchSim::resolveReactions() {
    for (Player& player : mTaku.mPlayers) {
        // Answers are checked before they are ranked, so a changed one competes as what it has
        // become. The seat whose turn it is keeps its own move in mAction and is left out.
        if (player.mIndex != mTaku.mTurn) player.mAction = checkActionOnReaction(mTaku, player);
    }
    mTaku.mLastReactionPlayer = getBestReactionPlayerIdx();
    if (mTaku.mLastReactionPlayer) reactionExecute(mTaku.mPlayers[*mTaku.mLastReactionPlayer]);
}

// House rule: whatever the human calls goes first, even before a computer's ron. Of two rons, the nearer seat's wins.
std::optional<int> MatchSim::getBestReactionPlayerIdx() const {
    std::optional<int> best;
    ActionType bestType = ActionType::None;
    for (int steps = 1; steps < SEAT_NUM; ++steps) {
        const Player& player = mTaku.mPlayers[seatAfter(mTaku.mTurn, steps)];
        if (player.isHuman() && player.mAction.mType != ActionType::None) return player.mIndex;
        // This relies on the order of the ActionType values. The strict comparison leaves a tie
        // with the seat met first: with the turn at seat 0 and rons from seats 2 and 3, seat 2
        // wins.
        if (player.mAction.mType > bestType) {
            best = player.mIndex;
            bestType = player.mAction.mType;
        }
    }
    return best;
}

void MatchSim::reactionExecute(Player& player) {
    const TileCode discard = mTaku.getLastSutehai();
    switch (player.mAction.mType) {
        case ActionType::Ron: declareAgari(player, true); break;
        case ActionType::Chi: chi(player, discard); break;
        case ActionType::Pon:
            record(player, MoveLetter::Pon);
            player.giveUp(discard, 2);
            // The meld is built before call() moves the turn, so mTurn still names the discarder
            // here. Two tiles leave the hand because the third is the discard.
            call(player, {FuroType::Pon, discard, mTaku.mTurn});
            break;
        case ActionType::Minkan:
            record(player, MoveLetter::Kan, discard);
            player.giveUp(discard, 3);
            call(player, {FuroType::Minkan, discard, mTaku.mTurn});
            player.mIsRinsyan = true;
            mTonpuLog.updateKyokuDora(mTaku);
            break;
        default: break;
    }
}

void MatchSim::chi(Player& player, TileCode discard) {
    const TileCode low = player.mAction.mHosoku;
    // The two tiles from the hand are the run without the discard. For a run starting at 4, a
    // discard of 4 takes 5 and 6, a discard of 5 takes 4 and 6, and a discard of 6 takes 4 and 5.
    const TileCode first = discard == low ? low + 1 : low;
    const TileCode second = discard == low + 2 ? low + 1 : low + 2;
    record(player, MoveLetter::Chi, first, second);
    player.giveUp(first, 1);
    player.giveUp(second, 1);
    call(player, {FuroType::Chi, low, discard - low});
}

// The last discard joins the seat's new meld, and the turn goes with it.
void MatchSim::call(Player& player, Furo furo) {
    // The current player is the discarder only until mTurn changes below, so the mark has to come
    // first. The river cannot be empty, as calls are offered only on a discard.
    mTaku.currentPlayer().mKawa.back().isCalled = true;
    player.mFuros.push_back(furo);
    mTaku.mTurn = player.mIndex;
    mTaku.mIsAfterCall = true;
    // A call ends the ippatsu chance of every seat, not just the caller's.
    for (Player& seat : mTaku.mPlayers) seat.mIsIppatsu = false;
}

}  // namespace tilvane
