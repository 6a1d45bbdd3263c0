/*
 * Checks the lookup functions for hand values and yaku against fixed expectations, by table for
 * points and at the edges of the yaku ids.
 */
#include <gtest/gtest.h>

#include "evaluator/Mah.h"

namespace tilvane::evaluator::Mah {
namespace {

TEST(Mah, ValuesARonByHanAndFu) {
    // The 1 han 22 fu row counts as 30 fu: 30 × 2^3 = 240, six times that is 1440, up to 1500 for
    // the dealer, and four times is 960, up to 1000.
    const struct {
        int fan, fu, dealer, other;
    } cases[] = {
        {0, 40, 0, 0},          {5, 10, 0, 0},           {1, 20, 0, 0},          {1, 22, 1500, 1000},
        {1, 32, 2000, 1300},    {2, 20, 2000, 1300},     {2, 25, 2900, 2000},    {2, 80, 7700, 5200},
        {2, 115, 11000, 7100},  {3, 60, 11600, 7700},    {3, 70, 12000, 8000},   {4, 30, 11600, 7700},
        {4, 40, 12000, 8000},   {5, 20, 12000, 8000},    {6, 20, 18000, 12000},  {7, 110, 18000, 12000},
        {8, 30, 24000, 16000},  {10, 30, 24000, 16000},  {11, 30, 36000, 24000}, {12, 30, 36000, 24000},
        {13, 30, 48000, 32000}, {26, 999, 48000, 32000},
    };
    for (const auto& [fan, fu, dealer, other] : cases) {
        SCOPED_TRACE(testing::Message() << fan << " han " << fu << " fu");
        EXPECT_EQ(GetScore(fan, fu, true), dealer);
        EXPECT_EQ(GetScore(fan, fu, false), other);
    }
}

TEST(Mah, ReadsAnUnknownYakuAsNoYaku) {
    EXPECT_EQ(GetYakuName(39), "四槓子");
    // One below the first id, one past the last and one far out.
    for (const int id : {-1, 40, 99}) {
        EXPECT_EQ(GetYakuName(id), "役無し");
        EXPECT_EQ(GetYakuFan(id, true), 1);
        EXPECT_EQ(GetYakuFan(id, false), 0);
    }
}

}  // namespace
}  // namespace tilvane::evaluator::Mah
