#include "engine/sim/SampleAI.h"

#include <algorithm>

#include "engine/sim/HandValue.h"
#include "engine/sim/Taku.h"
#include "engine/sim/Tenpai.h"

namespace tilvane {

void SampleAI::AIAction(MSG msg, int index, Taku& taku) {
    Player& player = taku.mPlayers[index];
    const Winds winds{windTile(taku.getZikaze(index)), windTile(taku.getBakaze())};
    switch (msg) {
        case MSG::KyokuStart:
        case MSG::KyokuLoad:
            // Looking for a discard is what notes the hand's pairs.
            mPonKouho.reset();
            chooseSutehaiNoTsumo(player.mTehai, winds);
            break;
        case MSG::Tsumo: player.mAction = chooseMove(player, winds, taku.getRestTsumoNum()); break;
        case MSG::Reaction:
            if (index != taku.mTurn) player.mAction = chooseReaction(player, winds, taku.getLastSutehai());
            break;
    }
}

Action SampleAI::chooseMove(const Player& player, Winds winds, int restTsumoNum) {
    if (player.mTsumo == NO_TILE) {
        const TileCode choice = chooseSutehaiNoTsumo(player.mTehai, winds);
        return {ActionType::Sutehai, choice != NO_TILE ? choice : lowestTile(player.mTehai)};
    }
    if (Tenpai::isPairAndSets(player.tehaiWithTsumo())) return {ActionType::TsumoAgari};

    const Choice choice = chooseSutehai(player.mTehai, player.mTsumo, winds);
    if (!choice.becomesReady || restTsumoNum < SEAT_NUM) return {ActionType::Sutehai, choice.sutehai};
    mPonKouho.reset();
    return {ActionType::Richi, choice.sutehai};
}

Action SampleAI::chooseReaction(const Player& player, Winds winds, TileCode discard) {
    if (!mPonKouho[discard]) return {};
    // The pair may have been broken up since it was noted; such a pon is corrected to a pass.
    const TileCounts rest = without(player.mTehai, discard, std::min(2, player.mTehai[discard]));
    const TileCode sutehai = chooseSutehaiNoTsumo(rest, winds);
    mPonKouho.reset(discard);
    return {ActionType::Pon, sutehai};
}

SampleAI::Choice SampleAI::chooseSutehai(const TileCounts& tehai, TileCode tsumo, Winds winds) {
    if (const auto honour = honourPass(tehai, tsumo, winds)) return {*honour};

    int best = getSyanten(tehai);
    if (best <= 0) return {};

    const TileCounts tiles = with(tehai, tsumo);
    TileCode choice = NO_TILE;
    for (const TileCode tile : HAI) {
        if (tehai[tile] == 0) continue;
        if (const int value = getSyanten(without(tiles, tile)); value < best) {
            best = value;
            choice = tile;
        }
    }
    return {choice, best <= 0};
}

// The lowest tile stands in for a drawn one.
TileCode SampleAI::chooseSutehaiNoTsumo(const TileCounts& tehai, Winds winds) {
    const TileCode substitute = lowestTile(tehai);
    if (substitute == NO_TILE) return NO_TILE;
    return chooseSutehai(without(tehai, substitute), substitute, winds).sutehai;
}

// Finds a lone honour to discard, the seat's own winds last, and notes the valuable pairs that it passes on the way.
std::optional<TileCode> SampleAI::honourPass(const TileCounts& tehai, TileCode tsumo, Winds winds) {
    std::optional<TileCode> loneWind;
    for (const TileCode tile : HAI) {
        if (!isHonour(tile)) continue;
        if (tehai[tile] == 1 && tile != tsumo) {
            if (!winds.contains(tile)) return tile;
            loneWind = tile;
        } else if ((tehai[tile] == 1 || tehai[tile] == 2) && (isDragon(tile) || winds.contains(tile))) {
            mPonKouho.set(tile);
        }
    }
    return loneWind;
}

}  // namespace tilvane
