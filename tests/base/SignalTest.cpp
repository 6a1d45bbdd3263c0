/*
 * Checks that listeners may cancel, connect or destroy the signal from inside emit().
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/Signal.h"

namespace tilvane {
namespace {

TEST(Signal, ListenersMayChangeTheListWhileItIsEmitted) {
    Signal<> signal;
    std::string heard;
    Connection first;
    Connection second;
    Connection late;
    // The 40 characters of mark live in the closure, so reading them after first.cancel() needs
    // the running listener to outlive its own cancellation.
    first = signal.connect([&, mark = std::string(40, 'a')] {
        first.cancel();
        second.cancel();
        late = signal.connect([&] { heard += 'd'; });
        heard += mark.front();
    });
    second = signal.connect([&] { heard += 'b'; });
    const Connection once = signal.connectOnce([&] { heard += 'c'; });

    signal.emit();
    signal.emit();

    // The first emit gives "ac", since b is cancelled before its turn and d joins too late; the
    // second gives only d.
    EXPECT_EQ(heard, "acd");
    EXPECT_FALSE(once.isActive());
}

TEST(Signal, AListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    int heard = 0;
    const Connection destroyer = signal->connect([&](int) { signal.reset(); });
    const Connection next = signal->connect([&](int value) { heard = value; });

    signal->emit(7);

    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(next.isActive());
}

}  // namespace
}  // namespace tilvane
