// Two hundred hands on the real table, played by taps and drawn as the program draws, at 480 by 854 pixels with the
// software renderer. What counts is not its time but its counters: the memory after the 20th hand and after the 200th.
#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/Format.h"
#include "support/app/TablePlayer.h"

namespace tilvane::test {
namespace {

constexpr double MEGABYTE = 1 << 20;

double residentBytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void LongSession(benchmark::State& state) {
    TestApp app({.width = 480, .height = 854});
    const Connection drawing = Clock::i().advanced.connect([&app](double) {
        Display::i().drawIfChanged();
        // The fake keeps a record of every sound, which would count as growth.
        app.audio.endAll();
        app.audio.played.clear();
    });
    TablePlayer player(app);
    player.enter();

    int hand = 0;
    for ([[maybe_unused]] auto round : state) {
        player.style = ++hand % 2 == 0 ? Style::Closed : Style::Caller;
        player.playUntil(Prompt::KyokuEnd);
        if (hand == 20 || hand % 100 == 0) {
            state.counters[format("resident_MB_{0}", hand)] = residentBytes() / MEGABYTE;
            state.counters[format("heap_MB_{0}", hand)] = heapBytes() / MEGABYTE;
        }
        player.play();
    }
}

BENCHMARK(LongSession)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilvane::test
