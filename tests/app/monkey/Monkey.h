#pragma once

#include <deque>
#include <random>
#include <string>

#include "app/monkey/Watcher.h"
#include "host/phone/StandInPhone.h"
#include "support/app/TablePlayer.h"

namespace tilvane::test {

// Abuses one application at random, at any moment, under the eyes of a Watcher. Between bouts of abuse it plays
// properly, which proves that the match can go on and takes the next bout deep into it. A seed decides everything.
class Monkey {
public:
    Monkey(Device device, unsigned seed, Census& census);

    // Throws at the first fault. The moves of proper play do not count as events.
    void run(int events);

    // The last few things it did, oldest first.
    std::string trail() const;

private:
    struct Act {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };

    // Monkey.cpp: the events
    void abuse();
    void tapSomething();
    void tapTwice();
    void dragSomething();
    void press();
    void move();
    void release();
    void turnWheel();
    void pressBack();
    void toggleActive();
    void resize();
    void restart();
    void relaunchOrderly();
    void relaunchKilled();
    void passFrames();
    void passOddTime();
    void draw();

    Point aim();
    Point anywhere();
    void touchAt(TouchPhase phase, Point pixel);
    void tapAt(Point pixel);
    void tapTextIfShown(const std::string& text);

    // MonkeyPlay.cpp: the proper play between the bouts
    void playOn();
    void setUpBout();
    void returnToTable();
    void enterRarePosition();

    int between(int least, int most) { return least + static_cast<int>(mRandom() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    template <class Range>
    const auto& pick(const Range& range) {
        return range[between(0, static_cast<int>(std::size(range)) - 1)];
    }
    void note(std::string deed);

    Device mDevice;
    Census& mCensus;
    std::mt19937 mRandom;
    std::deque<std::string> mTrail;
    std::unique_ptr<StandInPhone> mPhone;
    TestApp mApp;
    TablePlayer mPlayer{mApp};
    Watcher mWatcher{mCensus};
    Point mFinger;
    bool mIsScreenOdd = false;
};

}  // namespace tilvane::test
