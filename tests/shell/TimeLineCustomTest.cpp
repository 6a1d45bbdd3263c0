/*
 * Checks a timeline of waits and callbacks against a clock that is moved by hand. Callbacks append
 * a character to a shared log, so its text shows both what ran and in which order. Waits are
 * queued first, startT sets them going, and clock.advance makes the time pass.
 */
#include <gtest/gtest.h>

#include "platform/tween/FrameClock.h"
#include "shell/animation/TimeLineCustom.h"

namespace tilvane {
namespace {

class TimeLineCustomTest : public testing::Test {
protected:
    std::function<void()> note(char mark) {
        return [this, mark] { log += mark; };
    }

    Clock clock;
    FrameClock frameClock;
    TimeLineCustom timeline{"test"};
    std::string log;
};

TEST_F(TimeLineCustomTest, ReInitKeepsAnUnstartedRunAndFinishesAStartedOne) {
    timeline.wait(1).call(note('a')).wait(1).call(note('b'));
    timeline.onComplete = note('!');
    // Nothing has started yet, so this neither runs the queue nor drops it: the same waits play
    // below.
    timeline.reInit();
    EXPECT_EQ(log, "");

    timeline.startT();
    clock.advance(1.5);
    EXPECT_EQ(log, "a");
    // At 1.5 s only 'a' has run; forcing the end runs 'b' and then onComplete.
    timeline.reInit();
    EXPECT_EQ(log, "ab!");

    timeline.wait(1).call(note('c'));
    timeline.startT();
    clock.advance(0.9);
    EXPECT_EQ(log, "ab!");
    clock.advance(0.2);
    EXPECT_EQ(log, "ab!c");
    EXPECT_TRUE(timeline.isEnd());
}

TEST_F(TimeLineCustomTest, APauseBlocksAStartUntilItIsLifted) {
    timeline.pauseT();
    timeline.wait(1).call(note('a'));
    timeline.startT();
    clock.advance(5);
    timeline.resumeT();
    clock.advance(0.6);
    timeline.pauseT();
    timeline.startT();
    clock.advance(5);
    EXPECT_EQ(log, "");

    // 0.6 s had passed before the second pause, so 0.5 s more makes 1.1 s and passes the wait.
    timeline.resumeT();
    clock.advance(0.5);
    EXPECT_EQ(log, "a");
}

// The table waits this way on every turn.
TEST_F(TimeLineCustomTest, ACallbackMayReuseItsOwnTimeline) {
    const std::function<void()> step = [&] {
        log += 's';
        timeline.reInit();
        timeline.wait(1).call(step);
        timeline.startT();
    };
    step();
    // Twelve steps of 0.25 s make 3 s: one 's' from the direct call and one each at 1, 2 and 3 s.
    for (int tick = 0; tick < 12; ++tick) clock.advance(0.25);
    EXPECT_EQ(log, "ssss");
}

TEST_F(TimeLineCustomTest, ACallbackThatReInitForcesMayDestroyTheTimeline) {
    auto owned = std::make_unique<TimeLineCustom>("owned");
    // The first callback frees the timeline that is running it, so the second must not run.
    owned->wait(1).call([&] { owned.reset(); }).call(note('a'));
    owned->startT();
    clock.advance(0.5);
    owned->reInit();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, "");
}

TEST_F(TimeLineCustomTest, ForcingEndsOneRepetitionOrAll) {
    TimeLineCustom repeating("repeating", {.repeat = 2, .repeatDelay = 0.1});
    repeating.wait(1);
    repeating.onComplete = note('!');
    repeating.startT();
    clock.advance(0.5);
    repeating.completeForce();
    EXPECT_EQ(log, "");
    EXPECT_DOUBLE_EQ(repeating.totalTime(), 1);
    repeating.completeForce(true);
    EXPECT_EQ(log, "!");
}

}  // namespace
}  // namespace tilvane
