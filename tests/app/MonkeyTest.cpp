// Random abuse of the whole game. MONKEY_EVENTS sets the number of events for each device, MONKEY_SEED the first seed.
// A run is cut into sessions, each with the next seed and a new data folder, so that any failure repeats in seconds.
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "app/monkey/Monkey.h"

namespace tilvane::test {
namespace {

constexpr int SESSION_EVENTS = 2500;
constexpr int SUITE_SEED = 1;

// A session may miss a place by chance: its hands may all end in proper play, or its taps on the settings screen may
// switch the calls off. Of this many sessions, some reach every place unless the monkey has lost its way to one.
constexpr int SURE_SESSIONS = 4;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

// Adds a failure for the fault that it finds, if any, with the seed and what came before.
void runSession(Device device, int seed, int events, Census& census) {
    // Said beforehand, since a sanitizer ends the program without a word from here.
    std::cout << "MONKEY_SEED=" << seed << std::endl;
    Monkey monkey(device, seed, census);
    try {
        monkey.run(events);
    } catch (const std::exception& fault) {
        ADD_FAILURE() << "seed " << seed << ": " << fault.what() << "\nafter\n" << monkey.trail();
    }
}

std::string deviceName(const testing::TestParamInfo<Device>& device) {
    constexpr const char* NAMES[] = {"Desktop", "IPhone", "Android"};
    return NAMES[static_cast<int>(device.param)];
}

class MonkeyTest : public testing::TestWithParam<Device> {};

TEST_P(MonkeyTest, NothingBreaksAndTheMatchGoesOn) {
    Census census;
    const int firstSeed = fromEnvironment("MONKEY_SEED", SUITE_SEED);
    const int events = fromEnvironment("MONKEY_EVENTS", SESSION_EVENTS);
    for (int left = events, seed = firstSeed; left > 0; left -= SESSION_EVENTS, ++seed) {
        runSession(GetParam(), seed, std::min(left, SESSION_EVENTS), census);
    }
    for (const auto& [what, count] : census) std::cout << what << ' ' << count << '\n';

    // The suite's own session is fixed, and reaches them all; a shorter run from another seed is only counted.
    const int wholeSessions = events / SESSION_EVENTS;
    if (wholeSessions < SURE_SESSIONS && (firstSeed != SUITE_SEED || wholeSessions == 0)) return;
    for (const char* place : {"loading", "transition", "inactive", "turn", "call offered", "hand end", "new menu"}) {
        EXPECT_GT(census[std::string("events at: ") + place], 0) << "the monkey no longer gets to: " << place;
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(Device::Desktop, Device::IPhone, Device::Android), deviceName);

// Sessions that once ended in a fault, each run a little past the event that found it.
TEST(MonkeyRegressionTest, SessionsThatOnceFoundAFaultFindNone) {
    const struct {
        Device device;
        int seed;
        int events;
    } SESSIONS[] = {
        // A result popup came out mirrored after a resize: a narrow screen and back, or a low one.
        {Device::Android, 7008, 1300},
        {Device::IPhone, 20034, 1800},
        {Device::Desktop, 30011, 100},
        // The app was closed while a table that had let a computer player move faded in, and saved what it had reached.
        {Device::IPhone, 40007, 600},
        {Device::Desktop, 40043, 450},
        {Device::IPhone, 40048, 2450},
        {Device::Desktop, 40069, 2300},
        {Device::IPhone, 40073, 1300},
        // The player tapped the kan button of a call bar still fading out, not that of the turn which had just come.
        {Device::IPhone, 4500012, 750},
        // A table hidden before its match was restored let a computer player move, and saved that when it was left.
        {Device::Desktop, 6000025, 420},
        // A proper move won the hand, which saved at once, and the app was killed before a frame showed it.
        {Device::Desktop, 80005, 560},
    };
    Census census;
    for (const auto& [device, seed, events] : SESSIONS) runSession(device, seed, events, census);
}

}  // namespace
}  // namespace tilvane::test
