/*
 * Builds a hand's result under its title: yaku, the seats' changes, share buttons and closing
 * buttons, added in the order in which they stack. The first score row is taken as the human's, so
 * its name is highlighted and its change opens the shared message. The list of score rows must
 * therefore not be empty.
 */
#include "table/popup/KyokuEndPopup.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/GetText.h"
#include "engine/Seat.h"
#include "engine/store/YakuHurigana.h"

namespace tilvane {
namespace {

constexpr std::size_t YAKU_COLUMNS = 2;

// Keeps a reading clear of the name in the row above it.
constexpr double YAKU_ROW_GAP = 4;

// Each seat's place on the compass: x from the left edge (0) to the right one (1), y in lines.
constexpr std::array<Point, SEAT_NUM> COMPASS = {{{0.5, 1.6}, {1, 0.8}, {0.5, 0}, {0, 0.8}}};

// Any wider, and the popup would hide the opened hands at the sides.
constexpr double MAX_COMPASS_WIDTH = 230;

}  // namespace

KyokuEndPopup::KyokuEndPopup(const KyokuEndData& result, Choice ok, Choice cancel)
    : ResultPopup(result.hanStr, 20, std::move(ok), std::move(cancel)) {
    fillYakuList(addArea(15), result.yakuList);
    fillScoreList(addArea(5), result.scoreDataList);
    addSocialButtonArea(15, changeText(result.scoreDataList.front()) + _("点 ") + result.hanStr + " " + _("Tilvane! "));
    addOKButtonArea(25);
}

void KyokuEndPopup::fillYakuList(Container& area, std::span<const std::string> yakuList) {
    // A blank text gives the area a line's height when there are no yaku.
    if (yakuList.empty()) addText(area, " ", 14);

    std::array<TextFields, YAKU_COLUMNS> columns;
    for (std::size_t i = 0; i < yakuList.size(); ++i) {
        // Yaku fill row by row: entries 0 and 1 share row 0, entries 2 and 3 share row 1.
        TextFields& column = columns[i % YAKU_COLUMNS];
        const std::size_t row = i / YAKU_COLUMNS;
        const std::string& yaku = yakuList[i];

        const auto name = column.emplace_back(addText(area, yaku, 14));
        name->setY(row * (name->height() + YAKU_ROW_GAP));

        // The lookup uses the name without its bracketed part; where there is no bracket, find
        // gives npos and substr keeps the whole text.
        const std::string hurigana(YakuHurigana::getHurigana(yaku.substr(0, yaku.find('('))));
        if (hurigana.empty()) continue;
        const auto reading = column.emplace_back(addText(area, hurigana, 8));
        // A reading 12 high starts 7 above its name.
        reading->setY(name->y() - reading->height() / 2 - 1);
    }

    // Readings are in the column too, so one wider than the names also pushes the second column
    // away.
    const double secondColumnX = maxWidth(columns[0]) * 1.1;
    for (const auto& field : columns[1]) field->setX(secondColumnX);
}

void KyokuEndPopup::fillScoreList(Container& area, std::span<const ScoreData> rows) {
    TextFields names;
    TextFields scores;
    for (const ScoreData& row : rows) {
        // No name has been added yet for the first row only, which marks it as the human's.
        names.push_back(addSeatName(area, row.kaze, 13, names.empty()));
        scores.push_back(addText(area, changeText(row) + " ", 13));
    }

    // Widest name 60 and widest score 50 give 286, cut to 230.
    const double width = std::min((maxWidth(names) + maxWidth(scores)) * 2.6, MAX_COMPASS_WIDTH);
    for (std::size_t i = 0; i < std::min(names.size(), COMPASS.size()); ++i) {
        // Only the room left beside the pair is shared out: a pair 90 wide in 230 starts at 0, 70
        // or 140 and never passes the edges.
        const double x = (width - names[i]->width() - scores[i]->width()) * COMPASS[i].x;
        const double y = names[i]->height() * COMPASS[i].y;
        names[i]->setPosition({x, y});
        scores[i]->setPosition({x + names[i]->width(), y});
    }
}

std::string KyokuEndPopup::changeText(const ScoreData& row) {
    return withSign(groupThousands(row.kyokuScore));
}

}  // namespace tilvane
