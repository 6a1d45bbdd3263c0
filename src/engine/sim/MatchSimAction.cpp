// The move of the seat whose turn it is.

#include "engine/record/MoveReader.h"
#include "engine/sim/Correction.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/Settlement.h"

namespace tilvane {

MatchSim::Refusal MatchSim::doAction(std::string_view token) {
    Player& player = mTaku.currentPlayer();
    if (token.empty()) {
        if (player.isHuman()) return "Humanのアクションが空";
    } else if (const auto id = playerIdIn(token); id != player.id()) {
        // A token without a readable id also compares unequal to the player's id; the message
        // tells the two cases apart.
        return id ? "ターンが違う" : "ターン異常";
    }

    // A token of one character is a bare player id and leaves the choice to the computer. A full
    // token is carried out even for a computer seat, which is how a replay repeats its moves.
    if (!player.isHuman() && token.size() <= 1) {
        chooseCpuAction(player);
    } else {
        const ActionOrError move = convertActionFromHaifuAction(token, player);
        if (const auto* error = std::get_if<std::string_view>(&move)) return *error;
        player.mAction = std::get<Action>(move);
    }
    // Whoever chose the move, what this check gives back is what gets executed.
    player.mAction = checkActionOnTsumo(mTaku);
    actionExecute(player);
    return std::nullopt;
}

void MatchSim::chooseCpuAction(Player& player) {
    // A computer that called a tile may have picked its discard in the same answer. That answer is
    // still in mAction, so only the type has to change; otherwise the AI is asked.
    const bool choseWithItsCall = player.mTsumo == NO_TILE && player.mAction.mSutehai != NO_TILE;
    if (choseWithItsCall) {
        player.mAction.mType = ActionType::Sutehai;
    } else {
        player.mSampleAI.AIAction(MSG::Tsumo, player.mIndex, mTaku);
    }
}

void MatchSim::actionExecute(Player& player) {
    switch (player.mAction.mType) {
        case ActionType::Richi: richi(player); break;
        case ActionType::Ankan:
        case ActionType::Kakan: kan(player); break;
        case ActionType::TsumoAgari: declareAgari(player, false); break;
        default: sutehai(player);
    }
    // Set after the move, so a win on the draw is settled with the flag still standing from the
    // riichi. Any other move of the seat ends it.
    player.mIsIppatsu = player.mAction.mType == ActionType::Richi;
}

void MatchSim::sutehai(Player& player) {
    const bool isTsumogiri = player.mAction.mSutehai == NO_TILE;
    // The tile must be read before giveUp, which empties mTsumo.
    const TileCode tile = isTsumogiri ? player.mTsumo : player.mAction.mSutehai;
    record(player, isTsumogiri ? MoveLetter::DiscardDrawn : MoveLetter::Discard, tile);
    player.giveUp(tile, 1);
    player.mKawa.push_back({tile});
    player.mIsRinsyan = false;
}

void MatchSim::richi(Player& player) {
    // Taken before the discard is pushed: with five tiles in the river the riichi tile lands at
    // index 5.
    player.mRichiIndex = static_cast<int>(player.mKawa.size());
    // The stick is charged to the hand's change, so mScore stays as it was at the deal until
    // kyokuEnd.
    player.mKyokuScore -= RICHI_STICK;
    ++mTaku.mRichiboNum;
    record(player, MoveLetter::Richi);
    sutehai(player);
}

void MatchSim::kan(Player& player) {
    const TileCode tile = player.mAction.mHosoku;
    record(player, MoveLetter::Kan, tile);
    if (player.mAction.mType == ActionType::Ankan) {
        player.giveUp(tile, 4);
        player.mFuros.push_back({FuroType::Ankan, tile});
    } else {
        player.giveUp(tile, 1);
        // The pon is upgraded in place, so the meld keeps its position and its other fields. Only
        // one tile leaves the hand, against four for a closed kan.
        for (Furo& furo : player.mFuros) {
            if (furo.mType == FuroType::Pon && furo.mHai == tile) furo.mType = FuroType::Kakan;
        }
    }
    player.mIsRinsyan = true;
    mTonpuLog.updateKyokuDora(mTaku);
}

void MatchSim::declareAgari(const Player& player, bool isRon) {
    record(player, MoveLetter::Win);
    agari(mTaku, player.mIndex, isRon);
}

}  // namespace tilvane
