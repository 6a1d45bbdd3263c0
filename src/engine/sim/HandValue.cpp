/*
 * Scores a closed hand by stripping it in steps. getSyanten works on its own copy of the counts,
 * and each take function removes the tiles it counts, so no tile serves twice and the order of the
 * calls shapes the result. The counts of sets, pairs and partial runs then choose between a ready
 * bonus and a charge per missing step.
 */
#include "engine/sim/HandValue.h"

#include <algorithm>

namespace tilvane {
namespace {

constexpr TileCode LAST_NUMBER_TILE = 29;

struct Partials {
    void add(int weight) {
        ++count;
        score += weight;
    }

    int count = 0;
    int score = 0;
};

int takeKindsHeld(TileCounts& tehai, int times) {
    int taken = 0;
    for (int& count : tehai) {
        // Only an exact count matches, so four of a kind is taken neither as a triplet nor as a
        // pair.
        if (count != times) continue;
        count = 0;
        ++taken;
    }
    return taken;
}

int takeRuns(TileCounts& tehai) {
    int taken = 0;
    for (TileCode low = 1; low + 2 <= LAST_NUMBER_TILE; ++low) {
        // Counts equal runs together: 1 1 2 2 3 3 gives two. Runs go before triplets, so 1 2 3 3 3
        // becomes a run and a pair of 3s.
        const int runs = std::min({tehai[low], tehai[low + 1], tehai[low + 2]});
        if (runs == 0) continue;
        for (TileCode tile = low; tile <= low + 2; ++tile) tehai[tile] -= runs;
        taken += runs;
    }
    return taken;
}

bool takeBoth(TileCounts& tehai, TileCode low, TileCode high) {
    if (tehai[low] == 0 || tehai[high] == 0) return false;
    --tehai[low];
    --tehai[high];
    return true;
}

Partials takePartials(TileCounts& tehai) {
    constexpr int TWO_SIDED = 100;
    constexpr int EDGE = 10;
    constexpr int MIDDLE = 1;
    constexpr int MIDDLE_WITH_TERMINAL = -1;

    Partials partials;
    for (TileCode low = 1; low + 1 <= LAST_NUMBER_TILE; ++low) {
        const int rank = tileRank(low);
        if (takeBoth(tehai, low, low + 1)) partials.add(rank == 1 || rank == 8 ? EDGE : TWO_SIDED);
    }
    for (TileCode low = 1; low + 2 <= LAST_NUMBER_TILE; ++low) {
        const int rank = tileRank(low);
        // The rank test keeps the pair within one suit, since 9 and 11 are also two codes apart.
        if (rank > 7 || !takeBoth(tehai, low, low + 2)) continue;
        partials.add(rank == 1 || rank == 7 ? MIDDLE_WITH_TERMINAL : MIDDLE);
    }
    return partials;
}

// 0 for a hand that is not one tile from a pair and four sets.
int readyBonus(int sets, int pairs, int partials) {
    if (sets == 3 && pairs == 1 && partials == 1) return 15000;
    if (sets == 3 && pairs == 2) return 5000;
    return sets == 4 ? 1000 : 0;
}

int stepsFromReady(int sets, int pairs, int partials) {
    const int head = pairs > 0 ? 1 : 0;
    const int sparePairs = pairs - head;
    const int blocks = std::min(partials + sparePairs, 4 - sparePairs);
    if (sets == 3 && blocks == 2) return 1;
    return std::max(1, 8 - (2 * sets + blocks - head));
}

}  // namespace

int getSyanten(TileCounts tehai) {
    const int runs = takeRuns(tehai);
    const int sets = runs + takeKindsHeld(tehai, 3);
    const int pairs = takeKindsHeld(tehai, 2);
    const Partials partials = takePartials(tehai);

    // One pair is best, and none is as bad as eight.
    const int pairPenalty = 3000 * ((pairs == 0 ? 8 : pairs) - 2);
    const int merit = partials.score + 200 * sets - pairPenalty;
    // Three sets, a pair and a two-sided partial have a merit of 100 + 600 + 3000 = 3700 and
    // return -18700. Four sets without a pair have 800 - 18000 = -17200, which the bonus of 1000
    // cannot lift, so they return 16200.
    if (const int bonus = readyBonus(sets, pairs, partials.count); bonus > 0) return -(merit + bonus);
    return 10000 * stepsFromReady(sets, pairs, partials.count) - merit;
}

}  // namespace tilvane
