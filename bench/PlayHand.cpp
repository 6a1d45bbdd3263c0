#include <string>

#include <benchmark/benchmark.h>

#include "base/KeyValueStore.h"
#include "engine/EngineServices.h"
#include "engine/MahjongGameEngine.h"
#include "engine/sim/MatchSim.h"

namespace tilvane {
namespace {

// The computer players decide for themselves; the human lets every draw and every discard go.
JsonCmd nextMove(const MatchSim& sim, EngineState state) {
    if (state == EngineState::WaitReaction) {
        return JsonCmd::create(MahjongCMD::RECV_REACTION, {sim.openReactions().front().substr(0, 1)});
    }
    const Player& player = sim.taku().currentPlayer();
    return JsonCmd::create(MahjongCMD::RECV_ACTION,
                           {player.isHuman() ? moveToken(player.id(), MoveLetter::DiscardDrawn, player.mTsumo)
                                             : std::to_string(player.id())});
}

// Whole hands through the command interface, each from a new seed, with the record and the statistics.
void PlayHand(benchmark::State& state) {
    KeyValueStore stores;
    EngineServices services;
    MahjongGameEngine engine;
    JsonCmd reply = engine.recvCmd(JsonCmd::create(MahjongCMD::RECV_INIT));

    int seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++seed;
        if (reply.engineState == EngineState::WaitInitGame) {
            engine.recvCmd(JsonCmd::create(MahjongCMD::RECV_INIT_GAME, {seed}));
        }
        reply = engine.recvCmd(JsonCmd::create(MahjongCMD::RECV_INIT_KYOKU, {seed, false}));
        while (reply.result && !engine.matchSim().taku().mAgariType) {
            reply = engine.recvCmd(nextMove(engine.matchSim(), reply.engineState));
        }
        if (!reply.result) {
            state.SkipWithError("the engine refused a command");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlayHand);

}  // namespace
}  // namespace tilvane
