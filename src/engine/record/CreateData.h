#pragma once

#include "engine/EngineState.h"
#include "engine/record/LoadData.h"

namespace tilvane {

class MatchSim;
struct Taku;

// Builds the records for the views from the simulator's own state, as a restore needs them. It changes nothing,
// and lives only as long as its caller needs it.
class CreateData {
public:
    explicit CreateData(const MatchSim& matchSim);

    // The records that a client needs to take up the match in this state.
    LoadData createLoadData(EngineState state) const;

    InitGameData createInitGameData() const;
    InitKyokuData createInitKyokuData() const;
    BeforeActionData createBeforeActionData() const;
    BeforeReactionData createBeforeReactionData() const;
    KyokuEndData createKyokuEndData() const;
    GameEndData createGameEndData() const;

private:
    const MatchSim& mMatchSim;
    const Taku& mTaku;
};

}  // namespace tilvane
