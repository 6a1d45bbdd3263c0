#include "engine/sim/Tenpai.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace tilvane::Tenpai {
namespace {

// Tiles that can form sets with one another: a suit, or one honour.
struct Group {
    TileCode first;
    int size;
};

constexpr int SUIT_SIZE = 9;
constexpr std::array<Group, 10> GROUPS = {
    {{1, SUIT_SIZE}, {11, SUIT_SIZE}, {21, SUIT_SIZE}, {31, 1}, {33, 1}, {35, 1}, {37, 1}, {41, 1}, {43, 1}, {45, 1}}};
constexpr std::array<TileCode, 13> HAI_J = {1, 9, 11, 19, 21, 29, 31, 33, 35, 37, 41, 43, 45};

// A group's counts, with two empty places after them for a run to fail on.
using Ranks = std::array<int, SUIT_SIZE + 2>;

enum class Shape { Sets, PairAndSets, Broken };

// Three equal runs are three triplets, so whatever triplets leave of the lowest rank must start runs.
bool cutMentsu(Ranks ranks) {
    for (int rank = 0; rank < SUIT_SIZE; ++rank) {
        const int runs = ranks[rank] % 3;
        if (ranks[rank + 1] < runs || ranks[rank + 2] < runs) return false;
        ranks[rank + 1] -= runs;
        ranks[rank + 2] -= runs;
    }
    return true;
}

Shape shapeOf(const TileCounts& tiles, Group group) {
    const auto counts = std::span(tiles).subspan(group.first, group.size);
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    if (total == 0) return Shape::Sets;
    if (total % 3 == 1) return Shape::Broken;

    Ranks ranks{};
    std::ranges::copy(counts, ranks.begin());
    if (total % 3 == 0) return cutMentsu(ranks) ? Shape::Sets : Shape::Broken;
    for (int& count : ranks) {
        if (count < 2) continue;
        count -= 2;
        if (cutMentsu(ranks)) return Shape::PairAndSets;
        count += 2;
    }
    return Shape::Broken;
}

int countPairs(const TileCounts& tiles) {
    return static_cast<int>(std::ranges::count(tiles, 2));
}

int countOrphanKinds(const TileCounts& tiles) {
    return static_cast<int>(std::ranges::count_if(HAI_J, [&](TileCode tile) { return tiles[tile] > 0; }));
}

bool isKokushi(const TileCounts& tiles) {
    return countOrphanKinds(tiles) == 13 && std::ranges::any_of(HAI_J, [&](TileCode tile) { return tiles[tile] == 2; });
}

// One tile mends one group at most. This spares nearly every hand the trial of all 34 kinds.
bool mayBeTenpai(const TileCounts& tehai) {
    int broken = 0;
    for (const Group group : GROUPS) {
        if (shapeOf(tehai, group) == Shape::Broken && ++broken > 1) {
            return countPairs(tehai) == 6 || countOrphanKinds(tehai) >= 12;
        }
    }
    return true;
}

}  // namespace

bool isPairAndSets(const TileCounts& tiles) {
    int pairs = 0;
    for (const Group group : GROUPS) {
        const Shape shape = shapeOf(tiles, group);
        if (shape == Shape::Broken) return false;
        if (shape == Shape::PairAndSets) ++pairs;
    }
    return pairs == 1;
}

bool isAgari(const TileCounts& tehai, TileCode tsumo) {
    const TileCounts tiles = with(tehai, tsumo);
    return isPairAndSets(tiles) || countPairs(tiles) == 7 || isKokushi(tiles);
}

std::vector<TileCode> getMachi(const TileCounts& tehai) {
    std::vector<TileCode> machi;
    if (!mayBeTenpai(tehai)) return machi;
    std::ranges::copy_if(HAI, std::back_inserter(machi), [&](TileCode tile) { return isAgari(tehai, tile); });
    return machi;
}

bool isTenpai(const TileCounts& tehai) {
    return !getMachi(tehai).empty();
}

}  // namespace tilvane::Tenpai
