/*
 * Turns the table's state into the text lines of the game record. The two starts reset mLines,
 * writeLogHaifu adds one token per call, updateKyokuDora rewrites the indicator text, and the two
 * ends append the results. mFiles gathers a readable trace beside it: writeKyokuEnd copies the
 * finished hand there through traceKyoku, and the trace grows across hands until it is printed or
 * cleared. The calls must follow the course of play, because the ends append and only a start
 * empties the lists.
 */
#include "engine/record/TonpuLog.h"

#include "base/DebugOutput.h"
#include "base/Format.h"
#include "engine/ReplyLines.h"
#include "engine/sim/Limit.h"
#include "engine/sim/Taku.h"

namespace tilvane {
namespace {

constexpr std::size_t NAME_WIDTH = 13;
constexpr std::size_t TOKENS_PER_TRACE_LINE = 15;

std::string_view furoLetters(FuroType type) {
    switch (type) {
        case FuroType::Chi: return "C";
        case FuroType::Pon: return "N";
        case FuroType::Minkan: return "MK";
        case FuroType::Ankan: return "AK";
        case FuroType::Kakan: return "KK";
        case FuroType::None: break;
    }
    return {};
}

// The tiles come from mTehai alone, so a drawn tile still held in mTsumo is not shown. Melds
// follow after blanks, each as its letters and one tile, which for a chi is the lowest of the run.
std::string tehaiLine(const Taku& taku, const Player& player, bool withFuro) {
    std::vector<std::string> tiles;
    for (const TileCode tile : listTiles(player.mTehai)) tiles.emplace_back(getTonpuHai(tile));
    std::string line =
        format("[{0}{1}]{2}", player.id(), getTonpuKaze(taku.getZikaze(player.mIndex)), join(tiles, ","));
    if (!withFuro) return line;
    for (const Furo& furo : player.mFuros) line += format(" {0}{1}", furoLetters(furo.mType), getTonpuHai(furo.mHai));
    return line;
}

// Adding 9 before the whole-number division lifts all but exact tens: 32 gives 41 / 10 * 10 = 40,
// while 30 gives 39 / 10 * 10 = 30.
constexpr int roundUp(int fu) {
    return (fu + 9) / 10 * 10;
}

// From five han up only the limit's name is shown. That leaves 1 to 4 han for the numerals, and
// the index cannot fall below 0 because Agari::calc turns down a hand without han. A chitoi hand
// shows its fu as it is; the others are rounded, so 32 fu and 3 han read "40符 三飜".
std::string valueText(const Agari& agari) {
    if (const Limit* limit = findLimit(agari.han())) return std::string(limit->name);
    constexpr std::array<std::string_view, 4> HAN_NUMERALS = {"一", "二", "三", "四"};
    return format("{0}符 {1}飜", agari.isChitoiForm() ? agari.fu() : roundUp(agari.fu()),
                  HAN_NUMERALS[agari.han() - 1]);
}

// A win on the table decides the text first. mAgariType is read only without one, and a type not
// named here ends as the plain チョンボ.
std::string hanLine(const Taku& taku) {
    if (taku.mAgari) return valueText(*taku.mAgari) + (taku.mAgari->isRon() ? "ロン" : "ツモ");
    if (taku.mAgariType == AgariType::Ryukyoku) return "流局";
    if (taku.mAgariType == AgariType::ChonboFuriten) return "チョンボ(フリテン)";
    if (taku.mAgariType == AgariType::ChonboNotenRichi) return "チョンボ(ノーテンリーチ)";
    return "チョンボ";
}

std::vector<std::string> yakuEntries(const Agari& agari) {
    std::vector<std::string> entries;
    entries.reserve(agari.yakuNum());
    for (int i = 0; i < agari.yakuNum(); ++i) {
        entries.push_back(format("{0}({1}飜)", agari.yakuName(i), agari.hanList(i)));
    }
    if (agari.yakuhaiNum() > 0) entries.push_back(format("役牌{0}飜", agari.yakuhaiNum()));
    if (agari.doraNum() > 0) entries.push_back(format("ドラ{0}飜", agari.doraNum()));
    return entries;
}

}  // namespace

std::string TonpuLog::getKyokuStr(const Taku& taku) {
    return format("{0}{1}局 {2}本場(リーチ{3})", getTonpuKaze(taku.getBakaze()), taku.kyokuNumber(), taku.mTsumiboNum,
                  taku.mRichiboNum);
}

std::vector<std::string> TonpuLog::getLogKyokuCurrentTehaiList(const Taku& taku, bool withFuro) {
    std::vector<std::string> lines;
    lines.reserve(SEAT_NUM);
    for (const Player& player : taku.mPlayers) lines.push_back(tehaiLine(taku, player, withFuro));
    return lines;
}

std::string TonpuLog::getCurrentLogKyokuHaifu() const {
    const auto& tokens = mLines.mLogKyokuHaifuList;
    if (tokens.empty()) return {};
    // A riichi and its discard are two tokens, joined here into one move. Until the discard is
    // written, the riichi token is the last one and comes back alone. The size test keeps the
    // index from wrapping below zero.
    if (tokens.size() >= 2 && letterOf(tokens[tokens.size() - 2]) == MoveLetter::Richi) {
        return richiPair(tokens[tokens.size() - 2], tokens.back());
    }
    return tokens.back();
}

void TonpuLog::writeGameStart(const Taku& taku) {
    mLines = {.mLogGameStart = format("持点{0} ", START_SCORE)};
    for (const Player& player : taku.mPlayers) {
        mLines.mLogGameStart += format("[{0}]{1} R{2} ", player.id(), player.mName, player.mRate);
    }
    mFiles.emplace_back("===== 東風戦：ランキング卓 300卓 開始 2003/01/01 00:00 =====");
    mFiles.push_back(mLines.mLogGameStart);
}

void TonpuLog::writeKyokuStart(const Taku& taku) {
    // The new value is complete before it is assigned, so the game start line can still be read
    // from the mLines it replaces. The dora text must be written after this, or the reset would
    // wipe it.
    mLines = {.mLogGameStart = mLines.mLogGameStart,
              .mLogKyokuStart = getKyokuStr(taku),
              .mLogKyokuBeginTehaiList = getLogKyokuCurrentTehaiList(taku)};
    updateKyokuDora(taku);
}

void TonpuLog::writeLogHaifu(int playerId, MoveLetter letter, TileCode first, TileCode second) {
    mLines.mLogKyokuHaifuList.push_back(moveToken(playerId, letter, first, second));
}

// Builds the text anew from all open indicators, so a repeated call replaces it and doubles
// nothing. The ura indicators are listed in equal number, whether or not a seat is in riichi.
void TonpuLog::updateKyokuDora(const Taku& taku) {
    std::string omote;
    std::string ura;
    for (int i = 0; i < taku.getDoraNum(); ++i) {
        omote += getTonpuHai(taku.getDora(i));
        ura += getTonpuHai(taku.getUraDora(i));
    }
    mLines.mLogKyokuDora = format("[{0}]{1} [{2}]{3}", tag::OMOTE_DORA, omote, tag::URA_DORA, ura);
}

void TonpuLog::writeKyokuEnd(const Taku& taku) {
    for (const int seat : taku.getPlayerSortByKyokuScore()) {
        const Player& player = taku.mPlayers[seat];
        // A seat whose score did not change gets no entry, so a hand without payments leaves the
        // list empty.
        if (player.mKyokuScore == 0) continue;
        mLines.mLogKyokuScoreList.push_back(format("{0} {1} ", player.mName, player.mKyokuScore));
    }
    mLines.mLogKyokuYakuHan = hanLine(taku);
    if (taku.mAgari) mLines.mLogKyokuYakuList = yakuEntries(*taku.mAgari);
    // Comes last, since it copies the lines filled in above.
    traceKyoku();
}

void TonpuLog::writeGameEnd(const Taku& taku) {
    mFiles.emplace_back("---- 試合結果 ----");
    int rank = 0;
    for (const int seat : taku.getPlayerSortByScore()) {
        const Player& player = taku.mPlayers[seat];
        std::string name = player.mName;
        // Pads and cuts alike, counted in bytes: a name of 5 gets 8 blanks, one of 20 loses 7.
        name.resize(NAME_WIDTH, ' ');
        // A negative number brings its own sign; zero is shown as +0.
        const std::string_view sign = player.mScore1000 >= 0 ? "+" : "";
        mLines.mLogGameEndList.push_back(format("{0}位 {1} {2}{3}", ++rank, name, sign, player.mScore1000));
        mFiles.push_back("  " + mLines.mLogGameEndList.back());
    }
    mFiles.emplace_back("----- 300卓 終了 2003/01/01 00:00 -----");
}

void TonpuLog::traceKyoku() {
    mFiles.emplace_back();
    mFiles.push_back(format("  {0} {1}", mLines.mLogKyokuStart, join(mLines.mLogKyokuScoreList, " ")));
    mFiles.push_back(format("    {0} {1}", mLines.mLogKyokuYakuHan, join(mLines.mLogKyokuYakuList, " ")));
    for (const std::string& line : mLines.mLogKyokuBeginTehaiList) mFiles.push_back("    " + line);
    mFiles.push_back("    " + mLines.mLogKyokuDora);

    constexpr std::string_view TOKEN_LINE = "    * ";
    mFiles.emplace_back(TOKEN_LINE);
    std::size_t written = 0;
    for (const std::string& token : mLines.mLogKyokuHaifuList) {
        mFiles.back().append(token).append(" ");
        // The next line is opened as soon as the fifteenth token is written, even when no token
        // follows, so the append above can rely on the last entry being a token line.
        if (++written % TOKENS_PER_TRACE_LINE == 0) mFiles.emplace_back(TOKEN_LINE);
    }
}

void TonpuLog::printMFiles() {
    debugTrace(join(mFiles, "\n"));
    // Without this the next print would repeat the lines already shown.
    clearMFiles();
}

}  // namespace tilvane
