/*
 * Drives timers by hand through advance(), so the results depend on no real clock.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/Timers.h"

namespace tilvane {
namespace {

TEST(Timers, RunEarliestFirstAndMayCancelOrSetOthers) {
    Timers timers;
    std::string ran;
    Connections held;
    Connection cancelled = timers.after(0.2, [&] { ran += 'x'; });
    held += timers.after(0.3, [&] { ran += 'b'; });
    held += timers.after(0.1, [&] {
        ran += 'a';
        cancelled.cancel();
        // Even with a delay of 0, a timer set during advance() waits for the next call, hence "ab"
        // before "abc".
        held += timers.after(0, [&] { ran += 'c'; });
    });

    timers.advance(1);
    EXPECT_EQ(ran, "ab");
    timers.advance(1);
    EXPECT_EQ(ran, "abc");
}

TEST(Timers, ARepeatingTimerKeepsItsBeatAndSkipsWhatItMissed) {
    Timers timers;
    int ticks = 0;
    const Connection timer = timers.every(1, [&] { ++ticks; });

    for (int frame = 0; frame < 90; ++frame) timers.advance(1.0 / 30);
    EXPECT_EQ(ticks, 3);
    // The jump passes some sixty beats, yet with the half second after it adds one tick: 3 + 1 =
    // 4.
    timers.advance(60);
    timers.advance(0.5);
    EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace tilvane
