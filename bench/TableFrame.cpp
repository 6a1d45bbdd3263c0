// One frame of a late hand at 480 by 854 pixels: advancing the clock and drawing with the software renderer.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "support/app/TablePlayer.h"

namespace tilvane::test {
namespace {

// The human may call one of the last discards, so the table is full, buttons stand and a tile blinks.
bool isLateCall(const Position& at) {
    return at.window() && at.taku.getRestTsumoNum() < 6 && std::ranges::any_of(at.taku.mPlayers, &Player::isRichi);
}

void TableFrame(benchmark::State& state) {
    TestApp app({.width = 480, .height = 854});
    TablePlayer(app, Style::Caller).enterAt(isLateCall);
    Display::i().draw();

    const int rasterisedBefore = app.fonts.rasterisations();
    for ([[maybe_unused]] auto frame : state) {
        advanceFrames();
        Display::i().draw();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["texts_rasterised"] = app.fonts.rasterisations() - rasterisedBefore;
}

BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilvane::test
