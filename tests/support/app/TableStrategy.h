#pragma once

#include <functional>
#include <string>

#include "engine/record/LoadData.h"
#include "engine/sim/Taku.h"

// How the test player chooses its moves, and a way to set a table up: play an engine alone until the wanted position
// arises, then save it for the table scene to restore.
namespace tilvane::test {

// Each wins whenever it may.
enum class Style {
    Closed,   // Makes no call, and declares riichi.
    Silent,   // Makes no call, and declares nothing.
    Caller,   // Collects sets, and makes every call and every kan it is offered.
    Hoarder,  // Collects sets and calls, but keeps the fourth tiles in its hand.
};

// Each gives a move token.
std::string chooseAction(Style style, const Taku& taku, const BeforeActionData& turn);
std::string chooseReaction(Style style, int humanId, const BeforeReactionData& candidates);

// A match as it stands where the table would wait for the human.
struct Position {
    const Taku& taku;
    const LoadData& records;

    const Player& human() const { return taku.humanPlayer(); }

    // Each is null unless the human is asked just that. A window lists the human's candidates only.
    const BeforeActionData* turn() const { return records.beforeActionData ? &*records.beforeActionData : nullptr; }
    const BeforeReactionData* window() const {
        return records.beforeReactionData ? &*records.beforeReactionData : nullptr;
    }
    const KyokuEndData* result() const { return records.kyokuEndData ? &*records.kyokuEndData : nullptr; }
};

using PositionTest = std::function<bool(const Position&)>;

// Plays matches, seeded from `firstSeed` upwards, and saves the first position that is wanted. The engine's services
// must exist. Throws when a few hundred matches hold none.
void savePosition(Style style, const PositionTest& isWanted, int firstSeed = 1);

}  // namespace tilvane::test
