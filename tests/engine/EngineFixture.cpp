#include "EngineFixture.h"

#include <sstream>

#include "base/Format.h"

namespace tilvane::test {

std::vector<TileCode> tileList(std::string_view text) {
    constexpr std::size_t HONOUR_BYTES = 3;
    std::vector<TileCode> list;
    std::string ranks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter >= '1' && letter <= '9') {
            ranks += letter;
        } else if (letter == 'm' || letter == 'p' || letter == 's') {
            for (const char rank : std::exchange(ranks, {})) list.push_back(tile(std::string{rank, letter}));
        } else if (letter != ' ') {
            list.push_back(tile(text.substr(at, HONOUR_BYTES)));
            at += HONOUR_BYTES - 1;
        }
    }
    return list;
}

TileCounts tiles(std::string_view text) {
    TileCounts counts{};
    for (const TileCode code : tileList(text)) ++counts[code];
    return counts;
}

TileCode tile(std::string_view text) {
    return text.empty() ? NO_TILE : parseTile(text).value();
}

JsonCmd send(MahjongGameEngine& engine, std::string_view word, std::vector<JsonCmd::Param> params) {
    return engine.recvCmd(JsonCmd::create(word, std::move(params)));
}

std::string describe(const MatchSim& sim) {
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
