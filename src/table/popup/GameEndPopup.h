#pragma once

#include "engine/record/GameEndData.h"
#include "table/popup/ResultPopup.h"

namespace tilvane {

// A match's result: a row for each player, best first, with rank, seat, final score and points.
// The match-end animation owns it.
class GameEndPopup : public ResultPopup {
public:
    // `youIdx` of the result is the human's row.
    GameEndPopup(const GameEndData& result, Choice ok, Choice cancel);

protected:
    std::optional<AdPlacement> adPlacement() const override { return AdPlacement::GameEnd; }

private:
    // Answers the human's row as a shared message begins with it.
    static std::string fillScoreList(Container& area, const GameEndData& result);
};

}  // namespace tilvane
