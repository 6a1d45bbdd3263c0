/*
 * Turns the stored counters into the grouped rows of the statistics list. Fixed tables pair each
 * label with a store key and a unit; createCounterRows walks a table, getScore asks the engine for
 * each value, and addValueRow lays it out. Nothing is cached here, so a refresh is enough to show
 * new values.
 */
#include "screens/ScoreScreen.h"

#include "base/Format.h"
#include "base/GetText.h"
#include "engine/store/Score.h"
#include "evaluator/Mah.h"
#include "shell/social/GameCenterCalls.h"

namespace tilvane {
namespace {

constexpr double VALUE_SIZE = 15;
constexpr double UNIT_SIZE = 12;
// N_ only marks a text for translation, as a constant is set before a language can be looked up;
// _() translates it when the row is built.
constexpr const char* TIMES = N_("回");

// The winning rate is kept in hundredths of a percent: a stored 2543 is divided by 100 and shown
// as 25.43.
constexpr ScoreScreen::Counter OVERALL[] = {
    {N_("最高得点"), Score::BEST_GAME_SCORE, N_("点")},
    {N_("あがり数"), Score::KYOKU_WINNING_NUM, TIMES},
    {N_("対戦局数"), Score::KYOKU_COMPLETE_NUM, TIMES},
    {N_("勝率"), Score::KYOKU_WINNING_RATE, N_("％"), 100},
};

constexpr ScoreScreen::Counter ENDINGS[] = {
    {N_("ロン数"), Score::RON_NUM, TIMES},
    {N_("ロンされた数"), Score::RONNED_NUM, TIMES},
    {N_("ツモ上がり数"), Score::TSUMO_AGARI_NUM, TIMES},
    {N_("流局数"), Score::RYUUKYOKU_NUM, TIMES},
};

constexpr ScoreScreen::Counter LIMIT_HANDS[] = {
    {N_("満貫"), Score::MANGAN_NUM, TIMES},        {N_("ハネ満貫"), Score::HANE_MANGAN_NUM, TIMES},
    {N_("倍満貫"), Score::BAI_MANGAN_NUM, TIMES},  {N_("３倍満貫"), Score::BAI3_MANGAN_NUM, TIMES},
    {N_("役満貫"), Score::YAKU_MANGAN_NUM, TIMES},
};

}  // namespace

ScoreScreen::ScoreScreen() : ListScreen(_("成績")) {
    // Called here and not in the base constructor, where createData is still pure virtual.
    refresh();
}

ListScreen::Groups ScoreScreen::createData() {
    return {
        {_("総合"), createOverallRows()},
        {_("統計 ロン、ツモ"), createCounterRows(ENDINGS)},
        {_("満貫"), createCounterRows(LIMIT_HANDS)},
        {_("役"), createYakuRows()},
        {_("その他"), createOtherRows()},
    };
}

ListScreen::Rows ScoreScreen::createOverallRows() {
    Rows rows = createCounterRows(OVERALL);
    if (gameCenterIsAvailable()) {
        const auto open =
            createButton(_("開　く"), "GameCenter", [] { gameCenterShowLeaderboard(LEADERBOARD_KYOKU_WINS); });
        // Goes in as the second row, below the best score, so OVERALL must keep at least one
        // entry.
        rows.insert(rows.begin() + 1, std::make_shared<controls::ListRow>("Game Center", open));
    }
    return rows;
}

// The yaku keep their Japanese names in every language.
ListScreen::Rows ScoreScreen::createYakuRows() {
    namespace Mah = evaluator::Mah;
    Rows rows;
    // The yaku's number serves both as the name's key and as the index into the stored list.
    // YAKU_MAX itself is left out.
    for (int yaku = Mah::YAKU_LEECHI; yaku < Mah::YAKU_MAX; ++yaku) {
        addValueRow(rows, std::string(Mah::GetYakuName(yaku)), getScore(Score::YAKU_LIST, yaku), _(TIMES));
    }
    return rows;
}

ListScreen::Rows ScoreScreen::createOtherRows() {
    Rows rows;
    addResetRow(rows, _("成績のリセット"), "ResetScore", [this] { sendCmd(MahjongCMD::RESET_SCORE); });
    addContactRows(rows);
    return rows;
}

ListScreen::Rows ScoreScreen::createCounterRows(std::span<const Counter> counters) {
    Rows rows;
    for (const Counter& counter : counters) {
        addValueRow(rows, _(counter.label), getScore(counter.key) / counter.divisor, _(counter.unit));
    }
    return rows;
}

void ScoreScreen::addValueRow(Rows& rows, std::string label, double value, std::string unit) {
    addRow(
        rows, std::move(label),
        createGroup({createText(toText(value), VALUE_SIZE), createText(std::move(unit), UNIT_SIZE)}, VAlign::Bottom));
}

int ScoreScreen::getScore(std::string_view key, int index) {
    // Without a reply the counter reads 0, so the row still appears. Single counters use index 0.
    const auto reply = RecvDataGetScore::get(sendCmd(MahjongCMD::GET_SCORE, {std::string(key), index}).recvData);
    return reply ? reply->value : 0;
}

}  // namespace tilvane
