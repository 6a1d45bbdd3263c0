/*
 * Builds the match result from top to bottom: score table, share buttons, closing buttons. The
 * table is filled first because it also yields the human's row as text, which opens the shared
 * message.
 */
#include "table/popup/GameEndPopup.h"

#include "base/Format.h"
#include "base/GetText.h"

namespace tilvane {
namespace {

constexpr double COLUMN_GAP = 10;

}  // namespace

GameEndPopup::GameEndPopup(const GameEndData& result, Choice ok, Choice cancel)
    : ResultPopup(_("-- 結果発表 --"), 10, std::move(ok), std::move(cancel)) {
    const std::string yourRow = fillScoreList(addArea(15), result);
    addSocialButtonArea(30, yourRow + _("点 ") + _("Tilvane! "));
    addOKButtonArea(20);
}

std::string GameEndPopup::fillScoreList(Container& area, const GameEndData& result) {
    TextFields ranks;
    TextFields names;
    TextFields scores;
    TextFields points;
    std::string yourRow;
    // The texts are all made before any is placed, since each column's position depends on the
    // widest entries.
    for (int i = 0; i < std::ssize(result.scoreDataList); ++i) {
        const ScoreData& row = result.scoreDataList[i];
        const bool isHuman = i == result.youIdx;
        ranks.push_back(addText(area, toText(i + 1) + _("位"), 15));
        names.push_back(addSeatName(area, row.kaze, 14, isHuman));
        scores.push_back(addText(area, withSign(toText(row.score1000)), 14));
        points.push_back(addText(area, groupThousands(row.score) + _("点"), 12));
        // Reuses the texts shown in the row; if youIdx matches no row, the result stays empty.
        if (isHuman) yourRow = format("{0} {1}({2})", ranks[i]->text(), points[i]->text(), scores[i]->text());
    }

    const double nameX = maxWidth(ranks) * 1.1;
    // Scores and points are aligned right. With widest ranks 20, names 30, scores 25 and points
    // 50, nameX is 22, scoreRight 86 and pointsRight 146.
    const double scoreRight = nameX + maxWidth(names) * 1.3 + maxWidth(scores);
    const double pointsRight = scoreRight + COLUMN_GAP + maxWidth(points);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const double baseline = ranks[i]->height() * i + ranks[i]->baseline();
        // Sizes differ within a row, so each field is raised by its own baseline to stand on the
        // rank's.
        const auto place = [baseline](TextField& field, double x) {
            field.setPosition({x, baseline - field.baseline()});
        };
        place(*ranks[i], 0);
        place(*names[i], nameX);
        place(*scores[i], scoreRight - scores[i]->width());
        place(*points[i], pointsRight - points[i]->width());
    }
    return yourRow;
}

}  // namespace tilvane
