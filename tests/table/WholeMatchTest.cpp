/*
 * Plays matches by taps alone until each style of play has met its list of events, and checks at
 * the end of each hand that nothing on the table overlaps.
 */
#include <gmock/gmock.h>

#include "engine/store/Setting.h"
#include "support/app/TableCheck.h"
#include "support/app/TablePlayer.h"

namespace tilvane::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// `mustMeet` is a sorted set because `std::ranges::includes` needs both of its ranges in order.
struct MatchCase {
    const char* name;
    Style style;
    TestAppOptions screen;
    std::set<std::string> mustMeet;
};

const MatchCase MATCHES[] = {
    {"ClosedHands",
     Style::Closed,
     {.width = 320, .height = 480},
     {"pass", "riichi", "ron", "tsumo", "draw", "next hand", "next match"}},
    {"EveryCall",
     Style::Caller,
     {.width = 750, .height = 1334, .language = "en", .device = Device::IPhone},
     {"pon", "chi", "option row", "open kan", "added kan", "closed kan", "next match"}},
};

class WholeMatch : public testing::TestWithParam<MatchCase> {};

// The player itself compares the table with the engine each time it is asked.
TEST_P(WholeMatch, IsPlayedByTapsAlone) {
    constexpr int MAX_HANDS = 400;
    TestApp app(GetParam().screen);
    Setting::i().set(Setting::GAME_MODE, Setting::GAME_MODE_TONPU);
    TablePlayer player(app, GetParam().style);
    player.enter();

    // Stops as soon as the list is met; the cap keeps an event that never comes from running
    // forever, and the check after the loop then names it.
    for (int hands = 0; hands < MAX_HANDS && !std::ranges::includes(player.seen, GetParam().mustMeet); ++hands) {
        player.playUntil(Prompt::KyokuEnd);
        // Checked before `play` moves on, while the finished hand is still on the table.
        ASSERT_THAT(collisions(player.scene().getGameLayer(), player.scene().getGameArea()), IsEmpty());
        player.play();
    }
    EXPECT_THAT(player.seen, IsSupersetOf(GetParam().mustMeet));
}

INSTANTIATE_TEST_SUITE_P(, WholeMatch, testing::ValuesIn(MATCHES), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tilvane::test
