/*
 * Turns the simulator's present state into the records that a view needs to take up a match in the
 * middle. createLoadData picks the records by the table's condition and the engine state, and each
 * create method fills one of them. Plain values are copied from the table and its players, while
 * offered moves come as tokens and go through ParseTonpuStr, so they have the same form as moves
 * parsed from reply lines. Seats become player ids on the way.
 */
#include "engine/record/CreateData.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/record/ParseTonpuStr.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/Options.h"

namespace tilvane {
namespace {

DoraData createDoraData(const Taku& taku) {
    DoraData dora;
    // Both lists get one entry per open dora, so they have the same length. The ura dora are
    // filled in even while the hand is running.
    for (int i = 0; i < taku.getDoraNum(); ++i) {
        dora.omoteDoraList.push_back(taku.getDora(i));
        dora.uraDoraList.push_back(taku.getUraDora(i));
    }
    return dora;
}

PlayerKyokuData createPlayerKyokuData(const Taku& taku, const Player& player) {
    PlayerKyokuData data{.id = player.id(),
                         .kaze = taku.getZikaze(player.mIndex),
                         .tehai = listTiles(player.mTehai),
                         .kyokuScore = player.mKyokuScore,
                         .tsumo = player.mTsumo};
    // The target is a fixed array of four, so a player may have no more melds than that; places
    // without a meld keep FuroType::None.
    std::ranges::transform(player.mFuros, data.furoDataList.begin(), [](const Furo& furo) {
        return FuroData{furo.mType, furo.mHai, furo.mHosoku};
    });
    // When a call took the riichi tile, the next discard lies sideways in its place.
    for (int place = 0; const Sutehai& sutehai : player.mKawa) {
        // `place` counts every discard, but the index must fit `kawa`, which lacks the called
        // ones, so it is taken before the tile is pushed. With three discards, the second both
        // riichi and called, the index becomes 1, the called tile is skipped and the third discard
        // lands at 1. Called last, it leaves the index equal to the size.
        if (place++ == player.mRichiIndex) data.richiIndex = static_cast<int>(data.kawa.size());
        if (!sutehai.isCalled) data.kawa.push_back(sutehai.tile);
    }
    return data;
}

}  // namespace

// Both members are references into the simulator, which must outlive this object.
CreateData::CreateData(const MatchSim& matchSim) : mMatchSim(matchSim), mTaku(matchSim.taku()) {}

LoadData CreateData::createLoadData(EngineState state) const {
    LoadData data{.initGameData = createInitGameData()};
    // Before the first hand there is nothing to read but the players, so the other records stay
    // empty.
    if (!mTaku.hasKyoku()) return data;
    data.initKyokuData = createInitKyokuData();
    if (state == EngineState::WaitAction) data.beforeActionData = createBeforeActionData();
    if (state == EngineState::WaitReaction) data.beforeReactionData = createBeforeReactionData();
    // The hand's result depends on the table and not on the engine state, so it can stand beside
    // any of the other records.
    if (mTaku.mAgariType) data.kyokuEndData = createKyokuEndData();
    // Waiting for a new match while a hand is still on the table means that the last match is
    // over, so its ranking is added.
    if (state == EngineState::WaitInitGame) data.gameEndData = createGameEndData();
    return data;
}

InitGameData CreateData::createInitGameData() const {
    InitGameData data;
    for (const Player& player : mTaku.mPlayers) {
        data.playerGameDataList.push_back(
            {player.id(), player.mName, static_cast<double>(player.mRate), player.mScore});
    }
    return data;
}

InitKyokuData CreateData::createInitKyokuData() const {
    InitKyokuData data{.takuKyokuData = {.kyokuStr = mMatchSim.tonpuLog().lines().mLogKyokuStart,
                                         .bakaze = mTaku.getBakaze(),
                                         .kyoku = mTaku.kyokuNumber(),
                                         .honba = mTaku.mTsumiboNum,
                                         .richiboNum = mTaku.mRichiboNum,
                                         .doraData = createDoraData(mTaku),
                                         .turn = playerIdOf(mTaku.mTurn),
                                         .restTsumoNum = mTaku.getRestTsumoNum()}};
    for (const Player& player : mTaku.mPlayers) {
        data.playerKyokuDataList.push_back(createPlayerKyokuData(mTaku, player));
    }
    return data;
}

BeforeActionData CreateData::createBeforeActionData() const {
    return {.turnId = playerIdOf(mTaku.mTurn),
            .tsumo = mTaku.currentPlayer().mTsumo,
            .doraData = createDoraData(mTaku),
            .tsumoAgariActionData = ParseTonpuStr::parseAction(canTsumoAgari(mTaku)),
            .richiActionDataList = ParseTonpuStr::parseActionStrs(join(canRichi(mTaku), " ")),
            .ankanActionDataList = ParseTonpuStr::parseActions(canAnkan(mTaku)),
            .kakanActionDataList = ParseTonpuStr::parseActions(canKakan(mTaku)),
            .restTsumoNum = mTaku.getRestTsumoNum()};
}

BeforeReactionData CreateData::createBeforeReactionData() const {
    return {.chankanHai = mTaku.getKakanHai(), .reactionList = ParseTonpuStr::parseActions(mMatchSim.openReactions())};
}

KyokuEndData CreateData::createKyokuEndData() const {
    const TonpuLines& lines = mMatchSim.tonpuLog().lines();
    KyokuEndData data{.hanStr = lines.mLogKyokuYakuHan,
                      .yakuList = lines.mLogKyokuYakuList,
                      .agariType = mTaku.mAgariType,
                      .agariId = mTaku.mAgari ? playerIdOf(mTaku.mAgari->getIndex()) : 0,
                      .chankanHai = mTaku.mChankan};
    // The sorted list holds seat indexes, not ranks, so the players and their winds must be looked
    // up through it.
    for (const int seat : mTaku.getPlayerSortByKyokuScore()) {
        const Player& player = mTaku.mPlayers[seat];
        data.scoreDataList.push_back(
            {.name = player.mName, .kaze = mTaku.getZikaze(seat), .kyokuScore = player.mKyokuScore});
    }
    return data;
}

GameEndData CreateData::createGameEndData() const {
    GameEndData data{.youIdx = mTaku.humanPlayer().id()};
    for (const int seat : mTaku.getPlayerSortByScore()) {
        const Player& player = mTaku.mPlayers[seat];
        // Only the final score1000 is set here; kyokuScore keeps its default, just as
        // createKyokuEndData leaves score1000 alone.
        data.scoreDataList.push_back(
            {.name = player.mName, .kaze = mTaku.getZikaze(seat), .score1000 = player.mScore1000});
    }
    return data;
}

}  // namespace tilvane
