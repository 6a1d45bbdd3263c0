#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/KeyValueStore.h"
#include "engine/EngineServices.h"
#include "engine/MahjongGameEngine.h"
#include "engine/sim/MatchSim.h"

// What the engine's tests and the fuzz targets share: an engine's surroundings, and the measures of a sound match.
namespace tilvane::test {

struct World {
    Clock clock;
    KeyValueStore stores;
    EngineServices services;
};

inline JsonCmd send(MahjongGameEngine& engine, std::string_view word, std::vector<JsonCmd::Param> params = {}) {
    return engine.recvCmd(JsonCmd::create(word, std::move(params)));
}

// A meld's three tiles, or four for a kan; a chi runs up from its lowest.
inline void countMeld(const Furo& furo, TileCounts& counts) {
    for (int i = 0; i < (isKan(furo.mType) ? 4 : 3); ++i) ++counts[furo.mHai + (furo.mType == FuroType::Chi ? i : 0)];
}

// Four of each kind, between the wall, the hands, the rivers and the melds of a hand that has been dealt.
inline bool holdsEveryTile(const Taku& taku) {
    TileCounts counts{};
    for (int slot = 0; slot < HAI_NUM; ++slot) {
        const bool isDrawn = slot < taku.mRinsyanNum || (slot >= Taku::LIVE_SLOT && slot < taku.mTsumoIdx);
        if (!isDrawn) ++counts[taku.mYama[slot]];
    }
    for (const Player& player : taku.mPlayers) {
        for (const TileCode held : listTiles(player.tehaiWithTsumo())) ++counts[held];
        for (const Sutehai& discard : player.mKawa) counts[discard.tile] += discard.isCalled ? 0 : 1;
        for (const Furo& furo : player.mFuros) countMeld(furo, counts);
    }
    return std::ranges::all_of(HAI, [&](TileCode kind) { return counts[kind] == 4; });
}

// The seats' points and the sticks that nobody has won yet.
inline int countAllPoints(const Taku& taku) {
    int points = taku.mAgari ? 0 : taku.mRichiboNum * RICHI_STICK;
    for (const Player& player : taku.mPlayers) points += player.mScore + (taku.mAgariType ? 0 : player.mKyokuScore);
    return points;
}

// Everything about a match that later play depends on, but for the computer players' notes and an open window.
inline std::string describe(const MatchSim& sim) {
    const Taku& taku = sim.taku();
    const TonpuLines& lines = sim.tonpuLog().lines();
    std::ostringstream out;
    out << lines.mLogGameStart << lines.mLogKyokuStart << lines.mLogKyokuDora << join(lines.mLogKyokuHaifuList, " ")
        << lines.mLogKyokuYakuHan << join(lines.mLogKyokuYakuList, " ") << join(lines.mLogGameEndList, " ") << '\n'
        << join(TonpuLog::getLogKyokuCurrentTehaiList(taku), "\n") << "\nsticks " << taku.mRichiboNum << " turn "
        << taku.mTurn << " rest " << taku.getRestTsumoNum() << " after call " << taku.mIsAfterCall;
    for (const Player& player : taku.mPlayers) {
        out << '\n' << player.mName << ' ' << player.mScore << ' ' << player.mKyokuScore << " drawn " << player.mTsumo;
        out << " riichi " << player.mRichiIndex.value_or(-1) << player.mIsIppatsu << player.mIsRinsyan << " river ";
        for (const Sutehai& discard : player.mKawa) out << getTonpuHai(discard.tile) << (discard.isCalled ? "*" : "");
        out << " let pass ";
        for (const TileCode robbed : player.mChankanList) out << getTonpuHai(robbed);
    }
    return out.str();
}

}  // namespace tilvane::test
