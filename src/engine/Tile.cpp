/*
 * Translates between tile codes and their texts through one table indexed by code. Gaps between
 * the suits and honours are empty entries there, so searches run over HAI, which names real tiles
 * only.
 */
#include "engine/Tile.h"

namespace tilvane {
namespace {

// clang-format off
constexpr std::array<std::string_view, TILE_CODE_END> TONPU_HAI = {
    "", "1m", "2m", "3m", "4m", "5m", "6m", "7m", "8m", "9m",
    "", "1p", "2p", "3p", "4p", "5p", "6p", "7p", "8p", "9p",
    "", "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "9s",
    "", "東", "", "南", "", "西", "", "北", "", "",
    "", "白", "", "発", "", "中"};
// clang-format on

constexpr bool isInRange(TileCode code) {
    return code >= 0 && code < TILE_CODE_END;
}

}  // namespace

TileCode lowestTile(const TileCounts& hand) {
    for (const TileCode tile : HAI) {
        if (hand[tile] > 0) return tile;
    }
    return NO_TILE;
}

std::vector<TileCode> listTiles(const TileCounts& hand) {
    std::vector<TileCode> tiles;
    for (const TileCode tile : HAI) tiles.insert(tiles.end(), hand[tile], tile);
    return tiles;
}

std::string_view getTonpuHai(TileCode tile) {
    // A gap and a code outside the table both give an empty text, so a caller can't tell them
    // apart here.
    return isInRange(tile) ? TONPU_HAI[tile] : std::string_view();
}

std::optional<TileCode> parseTile(std::string_view text) {
    for (const TileCode tile : HAI) {
        // Walking HAI keeps an empty text from matching a gap entry and being taken for a tile.
        if (TONPU_HAI[tile] == text) return tile;
    }
    return std::nullopt;
}

std::optional<std::string_view> getTonpuOffsetHai(std::string_view text, int offset) {
    const auto tile = parseTile(text);
    // From "9m", code 9, one step gives 10, a gap with an empty text; from "中", code 45, it gives
    // 46, which is beyond the table.
    if (!tile || !isInRange(*tile + offset)) return std::nullopt;
    return getTonpuHai(*tile + offset);
}

std::string_view getTonpuKaze(Wind wind) {
    return getTonpuHai(windTile(wind));
}

std::optional<Wind> parseWind(std::string_view text) {
    for (const Wind wind : {Wind::East, Wind::South, Wind::West, Wind::North}) {
        if (getTonpuKaze(wind) == text) return wind;
    }
    return std::nullopt;
}

}  // namespace tilvane
