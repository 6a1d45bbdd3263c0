#pragma once

#include <span>
#include <string_view>

#include "screens/ListScreen.h"

namespace tilvane {

// The player's lifetime statistics and the count of each yaku. It reads the store and can reset it, nothing more.
// The navigator of the statistics scene owns it.
class ScoreScreen final : public ListScreen {
public:
    ScoreScreen();

    struct Counter {
        const char* label;
        std::string_view key;
        const char* unit;
        double divisor = 1;
    };

private:
    Groups createData() override;
    Rows createOverallRows();
    Rows createYakuRows();
    Rows createOtherRows();
    Rows createCounterRows(std::span<const Counter> counters);
    static void addValueRow(Rows& rows, std::string label, double value, std::string unit);

    int getScore(std::string_view key, int index = 0);
};

}  // namespace tilvane
