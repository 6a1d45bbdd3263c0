/*
 * Works out what a seat may declare and writes each possibility as a move token, without changing
 * the table. On a seat's own turn the hand is judged together with the drawn tile; for reactions
 * it is judged against the last discard or the tile of an added kan. Tenpai supplies shapes and
 * waits, and Agari::calc decides whether a winning shape has a yaku. MatchSim keeps the reaction
 * tokens and compares answers with them literally, so their text and the parsing of moves must
 * stay in step.
 */
#include "engine/sim/Options.h"

#include "engine/sim/Taku.h"
#include "engine/sim/Tenpai.h"

namespace tilvane {
namespace {

using Tokens = std::vector<std::string>;

bool checkCanRichi(const Taku& taku, const Player& player) {
    // The wall must still hold a draw for each seat. Exactly 1000 points are enough for the stick,
    // 900 are not.
    return taku.getRestTsumoNum() >= SEAT_NUM && player.mScore >= RICHI_STICK && !player.isRichi() && player.isMenzen();
}

bool mayKanOnTurn(const Taku& taku) {
    // Without a drawn tile, as after a pon or chi, no kan is possible. A tile must be left to draw
    // after the kan, and the limit counts the kans of the whole table.
    return taku.currentPlayer().mTsumo != NO_TILE && taku.getRestTsumoNum() > 0 && taku.getKanNum() < Taku::KAN_MAX;
}

// A riichi hand may only kan the tile it drew, and only if its waits survive.
bool keepsWaits(const Player& player, TileCode tile) {
    // mTehai leaves out the drawn tile, so it holds the other three. With no earlier meld this
    // compares the waits of 13 tiles with those of the 10 that remain.
    return tile == player.mTsumo &&
           Tenpai::getMachi(player.mTehai) == Tenpai::getMachi(without(player.mTehai, tile, 3));
}

// Robbing a kan is a yaku in itself.
MoveLetter ronLetter(const Taku& taku, const Player& player, TileCode tile, bool isChankan) {
    // The missing yaku is tested first, so a hand that is also furiten gets the no-yaku letter.
    if (!isChankan && !Agari::calc(taku, player.mIndex, tile, true)) return MoveLetter::NoYaku;
    return player.isFuriten() ? MoveLetter::Furiten : MoveLetter::Win;
}

void addChi(Tokens& options, const Player& player, TileCode discard) {
    if (isHonour(discard)) return;
    constexpr std::array<std::pair<int, int>, 3> NEIGHBOURS = {{{-2, -1}, {-1, 1}, {1, 2}}};
    for (const auto& [low, high] : NEIGHBOURS) {
        // Tested before the counts are indexed, because codes past rank 1 or 9 leave the suit. For
        // a discard of rank 2 the pair -2, -1 fails at rank 0, while 1 with 3 and 3 with 4 remain.
        const bool staysInSuit = tileRank(discard) + low >= 1 && tileRank(discard) + high <= 9;
        if (staysInSuit && player.mTehai[discard + low] > 0 && player.mTehai[discard + high] > 0) {
            options.push_back(moveToken(player.id(), MoveLetter::Chi, discard + low, discard + high));
        }
    }
}

void addCalls(Tokens& options, const Taku& taku, const Player& player, TileCode discard) {
    const int held = player.mTehai[discard];
    // A discard made straight after a pon or chi cannot be taken for an open kan, though it can
    // still be called for a pon or chi. Three held tiles otherwise offer both kan and pon.
    if (held >= 3 && !taku.mIsAfterCall && taku.getKanNum() < Taku::KAN_MAX) {
        options.push_back(moveToken(player.id(), MoveLetter::Kan, discard));
    }
    if (held >= 2) options.push_back(moveToken(player.id(), MoveLetter::Pon));
    if (player.mIndex == seatAfter(taku.mTurn)) addChi(options, player, discard);
}

}  // namespace

std::string canTsumoAgari(const Taku& taku) {
    const Player& player = taku.currentPlayer();
    if (player.mTsumo == NO_TILE || !Tenpai::isAgari(player.mTehai, player.mTsumo)) return {};
    const bool hasYaku = Agari::calc(taku, player.mIndex, player.mTsumo, false).has_value();
    return moveToken(player.id(), hasYaku ? MoveLetter::Win : MoveLetter::NoYaku);
}

Tokens canRichi(const Taku& taku) {
    const Player& player = taku.currentPlayer();
    if (!checkCanRichi(taku, player)) return {};

    Tokens plain;
    Tokens furiten;
    const TileCounts tiles = player.tehaiWithTsumo();
    for (const TileCode tile : HAI) {
        if (tiles[tile] == 0) continue;
        // A discard qualifies if the tiles left after it wait for something.
        const auto machi = Tenpai::getMachi(without(tiles, tile));
        if (machi.empty()) continue;
        const bool isFuriten = player.isFuriten(machi);
        const MoveLetter richi = isFuriten ? MoveLetter::RichiFuriten : MoveLetter::Richi;
        // Each kind of tile gives one entry. If the hand holds another copy of the drawn tile,
        // only the discard of the drawn one is offered.
        const MoveLetter discard = tile == player.mTsumo ? MoveLetter::DiscardDrawn : MoveLetter::Discard;
        Tokens& list = isFuriten ? furiten : plain;
        list.push_back(richiPair(moveToken(player.id(), richi), moveToken(player.id(), discard, tile)));
    }
    plain.insert(plain.end(), furiten.begin(), furiten.end());
    return plain;
}

Tokens canAnkan(const Taku& taku) {
    if (!mayKanOnTurn(taku)) return {};
    const Player& player = taku.currentPlayer();
    const TileCounts tiles = player.tehaiWithTsumo();
    Tokens options;
    for (const TileCode tile : HAI) {
        // The four may have been in the hand before this draw; only a riichi hand is tied to the
        // drawn tile.
        if (tiles[tile] == 4 && (!player.isRichi() || keepsWaits(player, tile))) {
            options.push_back(moveToken(player.id(), MoveLetter::Kan, tile));
        }
    }
    return options;
}

Tokens canKakan(const Taku& taku) {
    const Player& player = taku.currentPlayer();
    if (!mayKanOnTurn(taku) || player.isRichi()) return {};
    Tokens options;
    for (const Furo& furo : player.mFuros) {
        // The fourth tile may be the one just drawn or one kept in the hand since the pon.
        if (furo.mType == FuroType::Pon && (furo.mHai == player.mTsumo || player.mTehai[furo.mHai] > 0)) {
            options.push_back(moveToken(player.id(), MoveLetter::Kan, furo.mHai));
        }
    }
    return options;
}

Tokens reactionOptions(const Taku& taku, const Player& player) {
    const bool isChankan = taku.getKakanHai() != NO_TILE;
    const TileCode tile = isChankan ? taku.getKakanHai() : taku.getLastSutehai();
    Tokens options;
    if (Tenpai::isAgari(player.mTehai, tile)) {
        options.push_back(moveToken(player.id(), ronLetter(taku, player, tile, isChankan)));
    }
    // A seat in riichi can only win on the tile, since a call would change its hand.
    if (!isChankan && !player.isRichi()) addCalls(options, taku, player, tile);
    return options;
}

}  // namespace tilvane
