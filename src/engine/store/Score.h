#pragma once

#include <string>
#include <string_view>

#include "base/Service.h"
#include "engine/store/IntegerStore.h"

namespace tilvane {

// The human's lifetime statistics: counters in the store "Score", and a count for each yaku in the store "Yaku".
// A shared service.
class Score : public IntegerStore, public Service<Score> {
public:
    static constexpr std::string_view BEST_GAME_SCORE = "bestGScore";          // The highest total right after a win.
    static constexpr std::string_view BEST_GAME_SCORE1000 = "bestGScore1000";  // Final points, of first places only.
    static constexpr std::string_view GAME_COMPLETE_NUM = "gCompNum";
    static constexpr std::string_view GAME_RANKING_1_NUM = "gRank1Num";
    static constexpr std::string_view GAME_RANKING_2_NUM = "gRank2Num";
    static constexpr std::string_view GAME_RANKING_3_NUM = "gRank3Num";
    static constexpr std::string_view GAME_RANKING_4_NUM = "gRank4Num";
    static constexpr std::string_view GAME_WINNING_RATE = "gWinRate";   // In hundredths of a percent.
    static constexpr std::string_view BEST_KYOKU_SCORE = "bestKScore";  // The best gain in one hand.
    static constexpr std::string_view KYOKU_COMPLETE_NUM = "kCompNum";
    static constexpr std::string_view KYOKU_WINNING_NUM = "kWinNum";
    static constexpr std::string_view KYOKU_WINNING_RATE = "kWinRate";  // In hundredths of a percent.
    static constexpr std::string_view RON_NUM = "ronNum";
    static constexpr std::string_view RONNED_NUM = "ronedNum";  // Deal-ins.
    static constexpr std::string_view TSUMO_AGARI_NUM = "tAgariNum";
    static constexpr std::string_view RYUUKYOKU_NUM = "ryuNum";
    static constexpr std::string_view MANGAN_NUM = "manNum";
    static constexpr std::string_view HANE_MANGAN_NUM = "hManNum";
    static constexpr std::string_view BAI_MANGAN_NUM = "bManNum";
    static constexpr std::string_view BAI3_MANGAN_NUM = "b3ManNum";
    static constexpr std::string_view YAKU_MANGAN_NUM = "yManNum";

    // The list of per-yaku counts, indexed by yaku id.
    static constexpr std::string_view YAKU_LIST = "yList";

    Score();

    // Adds one, unless the counter stands at the largest integer.
    SetResult increment(std::string_view key, int index = 0);

private:
    std::string printValue(std::string_view key, int value, int index) const override;
};

}  // namespace tilvane
