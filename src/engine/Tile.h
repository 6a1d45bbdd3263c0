#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// Tile codes, winds and their texts: the vocabulary that the engine, its record and the views share.
namespace tilvane {

// 1-9 characters, 11-19 circles, 21-29 bamboo, 31/33/35/37 winds, 41/43/45 dragons. A gap follows every nine
// and every honour, so three consecutive codes that are all held are always a real run.
using TileCode = int;

inline constexpr TileCode NO_TILE = 0;
inline constexpr TileCode TILE_EAST = 31;
inline constexpr TileCode TILE_WHITE = 41;
inline constexpr int TILE_CODE_END = 46;
inline constexpr int HAI_NUM = 136;

// The 34 kinds in code order.
inline constexpr std::array<TileCode, 34> HAI = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                                                 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 33, 35, 37, 41, 43, 45};

// How many tiles of each code a hand holds.
using TileCounts = std::array<int, TILE_CODE_END>;

constexpr bool isHonour(TileCode tile) {
    return tile >= TILE_EAST;
}

constexpr bool isDragon(TileCode tile) {
    return tile >= TILE_WHITE;
}

// 1 to 9, for a number tile.
constexpr int tileRank(TileCode tile) {
    return tile % 10;
}

constexpr TileCounts with(TileCounts hand, TileCode tile) {
    if (tile != NO_TILE) ++hand[tile];
    return hand;
}

constexpr TileCounts without(TileCounts hand, TileCode tile, int count = 1) {
    hand[tile] -= count;
    return hand;
}

// None for an empty hand.
TileCode lowestTile(const TileCounts& hand);

// The held tiles one by one, in code order.
std::vector<TileCode> listTiles(const TileCounts& hand);

// "1m" to "9s" and the seven honour characters; empty for anything that is not a tile.
std::string_view getTonpuHai(TileCode tile);
std::optional<TileCode> parseTile(std::string_view text);
// The text `offset` codes further on: empty at a gap, none beyond the codes or for a text that is no tile.
std::optional<std::string_view> getTonpuOffsetHai(std::string_view text, int offset);

enum class Wind { East, South, West, North };

constexpr TileCode windTile(Wind wind) {
    return TILE_EAST + 2 * static_cast<int>(wind);
}

std::string_view getTonpuKaze(Wind wind);
std::optional<Wind> parseWind(std::string_view text);

}  // namespace tilvane
