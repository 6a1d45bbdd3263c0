#pragma once

#include <memory>

#include "engine/MahjongGameEngine.h"
#include "engine/sim/MatchSim.h"

namespace tilvane::fuzz {

// An engine that is held to its promises after every command. A target makes one for each input, after its World.
class CheckedEngine {
public:
    const MatchSim& sim() const { return mEngine->matchSim(); }
    EngineState state() const { return mState; }
    bool isInHand() const { return mState == EngineState::WaitAction || mState == EngineState::WaitReaction; }

    // Any command. One that is refused must have changed nothing.
    bool attempt(JsonCmd command);
    // A command that the engine must accept.
    void play(JsonCmd command);
    // The moves of a seeded player, from one hand and one match into the next.
    void playOn(unsigned seed, int commands);
    void finishHand();
    // Saves, loads into a new engine, compares the two and goes on in the new one.
    void restore();

private:
    bool run(JsonCmd& command);
    std::string snapshot() const;

    std::unique_ptr<MahjongGameEngine> mEngine = std::make_unique<MahjongGameEngine>();
    EngineState mState = EngineState::WaitInit;
    bool mHasMatch = false;
};

}  // namespace tilvane::fuzz
