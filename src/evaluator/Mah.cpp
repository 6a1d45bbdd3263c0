/*
 * Answers lookups of yaku names, han and points from tables. Both score tables are computed at
 * compile time from the base-point formula, and GetScore only turns han and fu into a row and a
 * column.
 */
#include "evaluator/Mah.h"

#include <algorithm>
#include <array>

#include "evaluator/YakuNameFan.h"

namespace tilvane::evaluator::Mah {
namespace {

// YakuRow uses the id as an index, so a row out of place would give another yaku's name and han.
// The assertion below stops the build instead.
constexpr bool YakuRowsFollowIds() {
    int id = 0;
    return std::ranges::all_of(s_YakuInfo, [&id](const YakuNameFan& row) { return row.yakuID == id++; });
}
static_assert(YakuRowsFollowIds());

const YakuNameFan& YakuRow(int yaku) {
    return s_YakuInfo[yaku >= 0 && yaku < YAKU_MAX ? yaku : YAKU_YAKUNASI];
}

// Rows are 1 to 13 han, columns 20 to 110 fu.
constexpr int FAN_ROWS = 13;
constexpr int FU_COLUMNS = 10;
constexpr int FU_MIN = 20;
using ScoreTable = std::array<std::array<int, FU_COLUMNS>, FAN_ROWS>;

constexpr int BasePoints(int fan, int fu) {
    if (fan >= 13) return 8000;
    if (fan >= 11) return 6000;
    if (fan >= 8) return 4000;
    if (fan >= 6) return 3000;
    // 3 han 40 fu gives 40 << 5 = 1280. From 5 han on even 20 fu exceeds the cap, so fu no longer
    // matters.
    return std::min(fu << (fan + 2), 2000);
}

constexpr ScoreTable MakeScoreTable(bool isOya) {
    ScoreTable table{};
    for (int row = 0; row < FAN_ROWS; ++row) {
        for (int column = 0; column < FU_COLUMNS; ++column) {
            const int points = (isOya ? 6 : 4) * BasePoints(row + 1, FU_MIN + 10 * column);
            // Rounds up to the next hundred: a child's 4 * 1280 = 5120 becomes 5200.
            table[row][column] = (points + 99) / 100 * 100;
        }
    }
    // The house's two departures from the formula: 1 han 20 fu, and the dealer's 2 han 110 fu.
    table[0][0] = 0;
    if (isOya) table[1][FU_COLUMNS - 1] = 11000;
    return table;
}

constexpr ScoreTable s_ScoreTableParent = MakeScoreTable(true);
constexpr ScoreTable s_ScoreTableChild = MakeScoreTable(false);

}  // namespace

std::string_view GetYakuName(int yaku) {
    return YakuRow(yaku).name;
}

int GetYakuFan(int yaku, bool isMenzen) {
    return YakuRow(yaku).fan[isMenzen ? 0 : 1];
}

int GetScore(int fan, int fu, bool isOya) {
    if (fan < 1 || fu < FU_MIN) return 0;
    const int row = std::min(fan, FAN_ROWS) - 1;
    // Rounds fu up to the next ten: 32 gives (12 + 9) / 10 = 2, the 40 fu column. Above 110 the
    // last column holds.
    const int column = std::min((fu - FU_MIN + 9) / 10, FU_COLUMNS - 1);
    return (isOya ? s_ScoreTableParent : s_ScoreTableChild)[row][column];
}

}  // namespace tilvane::evaluator::Mah
