#pragma once

#include "engine/record/KyokuEndData.h"
#include "table/popup/ResultPopup.h"

namespace tilvane {

// A hand's result: its value, the yaku in two columns under their readings, and the four seats' changes laid out as
// they sit. The hand-end animation owns it.
class KyokuEndPopup : public ResultPopup {
public:
    // The rows of `result` are the four seats in turn order, the human's first.
    KyokuEndPopup(const KyokuEndData& result, Choice ok, Choice cancel);

protected:
    std::optional<AdPlacement> adPlacement() const override { return AdPlacement::KyokuEnd; }

private:
    static void fillYakuList(Container& area, std::span<const std::string> yakuList);
    static void fillScoreList(Container& area, std::span<const ScoreData> rows);
    static std::string changeText(const ScoreData& row);
};

}  // namespace tilvane
