/*
 * Checks the order, timing and re-entrancy of Timeline. Callbacks made by note() append letters to
 * a shared log, so one string shows what ran and in which order. Tests move time either in single
 * frames or by one large clock step, and a timeline does nothing until it is played.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/tween/FrameClock.h"
#include "platform/tween/Timeline.h"
#include "support/screen/Gestures.h"

namespace tilvane::test {
namespace {

class TimelineTest : public testing::Test {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { log += letter; };
    }

    // The nested timeline is returned without being played, since the parent it is added to drives
    // it.
    std::unique_ptr<Timeline> noteAfter(double seconds, char letter) {
        auto nested = std::make_unique<Timeline>();
        nested->wait(seconds).call(note(letter));
        return nested;
    }

    Clock clock;
    FrameClock frameClock;
    std::string log;
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10, 0);
    // Declared last, so it is destroyed first, while the log and the quad its callbacks and tweens
    // use still exist.
    std::unique_ptr<Timeline> timeline = std::make_unique<Timeline>();
};

TEST_F(TimelineTest, RunsByStartTimeThenByInsertion) {
    timeline->onStart = note('<');
    timeline->onComplete = note('>');
    timeline->call(note('a')).wait(0.3).call(note('d')).add(noteAfter(0.1, 'e'));
    // 'c' goes in before 'b' but starts at 0.1 s, so 'b' runs first. 'b' shares its start with 'a'
    // and follows it by insertion.
    timeline->insert(noteAfter(0, 'c'), 0.1).insert(noteAfter(0, 'b'));
    advanceFrames(3);
    EXPECT_EQ(log, "") << "it is made paused";

    timeline->play();
    advanceFrames(8);
    EXPECT_EQ(log, "<abc");
    advanceFrames();
    EXPECT_EQ(log, "<abcd") << "nine thirtieths are 0.3 s";
    // One step far beyond the end still runs the nested 'e' at 0.4 s, and the total time stops
    // there.
    clock.advance(5);
    EXPECT_EQ(log, "<abcde>");
    EXPECT_DOUBLE_EQ(timeline->totalTime(), 0.4);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, ATweenStartsFromWhereItsTargetIsThenAndEndsExactly) {
    timeline->wait(1).to(*quad, 1, {.x = 100}, Ease::Linear).to(*quad, 1, {.x = 0.1, .alpha = 0}).play();
    clock.advance(0.5);
    quad->setPosition({20, 7});
    clock.advance(1);
    // The tween begins at 1 s, after the quad was moved to x 20. Halfway to 100 it stands at 60,
    // and y, which it does not name, keeps its 7.
    EXPECT_EQ(quad->position(), (Point{60, 7}));
    clock.advance(1);
    // Half the time under the default ease covers three quarters of the way, so alpha falls from 1
    // to 0.25.
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.25);
    clock.advance(1);
    // Compared exactly: 100 + (0.1 - 100) in floating point would miss 0.1 slightly.
    EXPECT_EQ(quad->position(), (Point{0.1, 7}));
}

TEST_F(TimelineTest, ATweenWhoseTargetIsGoneStillTakesItsTime) {
    timeline->to(*quad, 1, {.x = 100}).call(note('a')).play();
    clock.advance(0.5);
    quad.reset();
    clock.advance(0.4);
    EXPECT_EQ(log, "");
    clock.advance(0.1);
    EXPECT_EQ(log, "a");
}

TEST_F(TimelineTest, FollowsItsScaleItsPauseAndTheFrameClock) {
    timeline->setTimeScale(2);
    timeline->wait(10).play();
    clock.advance(1);
    timeline->pause();
    clock.advance(1);
    timeline->play();
    frameClock.stop();
    clock.advance(1);
    frameClock.start();
    clock.advance(1);
    // Only the first and last of the four seconds count, each doubled by the scale: 2 + 2 = 4.
    EXPECT_EQ(timeline->time(), 4);
    EXPECT_EQ(timeline->progress(), 0.4);
}

TEST_F(TimelineTest, StartsWithTheFrameAfterPlay) {
    timeline->onComplete = note('>');
    // Playing from inside a frame must not start the timeline in that same frame.
    const Connection timer = frameClock.after(0, [&] { timeline->play(); });
    advanceFrames();
    EXPECT_EQ(log, "");
    advanceFrames();
    EXPECT_EQ(log, ">") << "an empty timeline completes on its first frame";
}

// Each action is tried from a call in a nested timeline, so that it overtakes two advances at once.
TEST_F(TimelineTest, ACallbackMayOvertakeTheAdvanceThatRunsIt) {
    const struct {
        const char* name;
        std::function<void()> action;
        const char* thatFrame;
        const char* nextFrame;
    } cases[] = {
        {"destroy", [&] { timeline.reset(); }, "a!", ""},
        {"empty", [&] { timeline->clear(); }, "a!", ">"},
        {"finish", [&] { timeline->finishRepetition(); }, "abc>!", ""},
        {"restart", [&] { timeline->playFromStart(); }, "a!", "bc>"},
        {"append", [&] { timeline->call(note('d')); }, "a!bcd>", ""},
        {"reuse",
         [&] {
             timeline->finishRepetition();
             timeline->clear();
             timeline->call(note('n')).playFromStart();
         },
         "abc>!", "n>"},
    };
    // Left alone, one advance would log "a!bc>". Restarting leaves "bc>" for the next frame
    // because 'a' has already removed itself, whereas finishing runs the rest before the '!' is
    // written.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto nested = std::make_unique<Timeline>();
        nested->setAutoRemoveChildren(true);
        nested->call([this, action = test.action] {
            // The '!' is logged after the action, so the callable must outlive even a timeline
            // destroyed by its own call.
            log += 'a';
            action();
            log += '!';
        });
        nested->call(note('b'));
        timeline = std::make_unique<Timeline>();
        timeline->setAutoRemoveChildren(true);
        timeline->onComplete = note('>');
        timeline->add(std::move(nested)).wait(0.5).call(note('c')).play();

        clock.advance(1);
        EXPECT_EQ(std::exchange(log, ""), test.thatFrame);
        clock.advance(1);
        EXPECT_EQ(std::exchange(log, ""), test.nextFrame);
    }
}

TEST_F(TimelineTest, ItsOwnCallbacksMayDestroyIt) {
    for (const auto callback : {&Timeline::onStart, &Timeline::onRepeat, &Timeline::onComplete}) {
        timeline = std::make_unique<Timeline>(Timeline::Options{.repeat = 1});
        (*timeline).*callback = [this, held = std::make_shared<char>('x')] {
            timeline.reset();
            // Reads a capture after the timeline is gone, which works only if the running callback
            // is kept alive until it returns.
            log += *held;
        };
        timeline->wait(0.1).play();
        clock.advance(1);
    }
    EXPECT_EQ(log, "xxx");
}

TEST_F(TimelineTest, FinishingWorksWhilePausedAndEndsOneRepetition) {
    Timeline repeating({.repeat = 2, .repeatDelay = 0.5});
    repeating.onRepeat = note('r');
    repeating.onComplete = note('>');
    repeating.to(*quad, 1, {.x = 8}).call(note('a'));
    // Three runs of 1 s and two delays of 0.5 s between them.
    EXPECT_EQ(repeating.totalDuration(), 4);

    repeating.finishRepetition();
    EXPECT_EQ(log, "a");
    EXPECT_EQ(quad->x(), 8);
    repeating.play();
    clock.advance(1);
    // After the delay, 0.5 s of the second run have passed, and three quarters of 0 to 8 is 6. A
    // tween starting again from the current 8 would not move.
    EXPECT_EQ(quad->x(), 6) << "the second repetition shows the same motion";
    repeating.finishRepetition();
    repeating.finishRepetition();
    repeating.finishRepetition();
    // Two repetitions are left for three calls, so the surplus call must log nothing more.
    EXPECT_EQ(log, "arara>");
    EXPECT_EQ(repeating.totalTime(), 4);
}

TEST_F(TimelineTest, AnEmptyEndlessOneTicksAtItsDelay) {
    Timeline blink({.repeat = Timeline::FOREVER, .repeatDelay = 0.1});
    blink.onRepeat = note('r');
    blink.playFromStart();
    advanceFrames(29);
    // A delay of 0.1 s is three frames, which puts the ninth tick at frame 27 and the tenth at
    // frame 30.
    EXPECT_EQ(log.size(), 9U);
    advanceFrames();
    EXPECT_EQ(log.size(), 10U);

    Timeline spinning({.repeat = Timeline::FOREVER});
    spinning.call(note('s')).play();
    log.clear();
    // The first timeline is still running, but its next tick is due at frame 33, so these two
    // frames add no 'r'.
    advanceFrames(2);
    EXPECT_EQ(log, "ss") << "without a delay, once to a frame";
}

TEST_F(TimelineTest, AFinishedOneTakesNewChildren) {
    for (const bool autoRemove : {true, false}) {
        Timeline reused;
        reused.setAutoRemoveChildren(autoRemove);
        reused.wait(2).call(note('a')).play();
        clock.advance(3);
        EXPECT_EQ(reused.duration(), 2);
        reused.insert(noteAfter(1, 'b')).playFromStart();
        // With automatic removal only the new child of 1 s remains. Otherwise the old wait and 'a'
        // stay and play again after 'b'.
        EXPECT_EQ(reused.duration(), autoRemove ? 1 : 2);
        clock.advance(0.5);
        EXPECT_EQ(log, "a");
        clock.advance(0.5);
        clock.advance(3);
        EXPECT_EQ(std::exchange(log, ""), autoRemove ? "ab" : "aba");
    }
}

TEST(Ease, ElasticOutOvershootsAndSettles) {
    EXPECT_GT(applyEase(Ease::ElasticOut, 0.15), 1.3);
    EXPECT_NEAR(applyEase(Ease::ElasticOut, 0.9), 1, 0.01);
}

}  // namespace
}  // namespace tilvane::test
