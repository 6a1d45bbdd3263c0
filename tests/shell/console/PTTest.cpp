/*
 * Checks a plain text table: how wide its columns become, how its title is centred, and what
 * uneven rows do.
 */
#include <gtest/gtest.h>

#include "shell/console/PT.h"

namespace tilvane {
namespace {

TEST(PT, PadsColumnsByCharactersAndToleratesRaggedRows) {
    PT table({"id", "tile"});
    table.addRow({"1", "東南西北白"});
    table.addRow({"200"});
    table.addRow({"3", "1m", "x"});

    // A column is as wide as its longest cell plus 4: 3 + 4, 5 + 4 and 1 + 4 make the 21 dashes.
    EXPECT_EQ(table.toString(),
              "---------------------\n"
              "id     tile          \n"
              "---------------------\n"
              "1      東南西北白         \n"
              "200                  \n"
              "3      1m       x    \n"
              "---------------------\n");
}

TEST(PT, CentresItsTitleAndIsAtLeastAsWide) {
    // The column takes 14 characters and the title with its spaces 3, so 11 / 2 gives 5 dashes on
    // either side.
    EXPECT_EQ(PT({"0123456789"}, "T").toString(), "----- T -----\n0123456789    \n--------------\n--------------\n");
    EXPECT_EQ(PT({"a"}, "Wide").toString(), "--- Wide ---\na    \n------------\n------------\n");
}

}  // namespace
}  // namespace tilvane
