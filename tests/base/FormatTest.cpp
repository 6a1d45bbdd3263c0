/*
 * Pins the texts that format() makes of patterns and groupThousands() of whole numbers.
 */
#include <gtest/gtest.h>

#include "base/Format.h"

namespace tilvane {
namespace {

TEST(Format, FillsNumberedPlaceholdersAndSurvivesABadPattern) {
    // The text "{0}" put in for {1} is not filled in again, and 3.0 is written as 3.
    EXPECT_EQ(format("{1}翻 {0}符 {2} {3} {4}", 30, "{0}", true, 2.5, 3.0), "{0}翻 30符 true 2.5 3");
    // One index without an argument gives back the whole pattern, with {0} unfilled too.
    EXPECT_EQ(format("{0} and {1}", 1), "{0} and {1}");
}

TEST(Format, GroupsThousands) {
    const std::pair<int, const char*> CASES[] = {{0, "0"},        {999, "999"},          {-300, "-300"},
                                                 {1000, "1,000"}, {-112000, "-112,000"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : CASES) EXPECT_EQ(groupThousands(number), text);
}

}  // namespace
}  // namespace tilvane
