#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/FuroType.h"
#include "engine/Tile.h"
#include "engine/record/DoraData.h"

namespace tilvane {

struct TakuKyokuData {
    bool operator==(const TakuKyokuData&) const = default;

    std::string kyokuStr;  // The hand's header as the game record writes it.
    Wind bakaze = Wind::East;
    int kyoku = 0;  // 1 to 4 within the wind.
    int honba = 0;
    int richiboNum = 0;
    DoraData doraData;
    int turn = 0;  // A player id.
    int restTsumoNum = 0;
};

struct FuroData {
    bool operator==(const FuroData&) const = default;

    FuroType type = FuroType::None;
    TileCode hai = NO_TILE;  // The lowest tile of a chi.
    int hosoku = 0;          // A chi: the called tile's place in the run. Other open melds: the discarder's seat index.
};

struct PlayerKyokuData {
    bool operator==(const PlayerKyokuData&) const = default;

    int id = 0;
    Wind kaze = Wind::East;
    std::vector<TileCode> tehai;  // In code order, without the drawn tile.

    // Only a restore fills the rest.
    int kyokuScore = 0;
    std::array<FuroData, 4> furoDataList{};
    TileCode tsumo = NO_TILE;
    std::optional<int> richiIndex;  // The place in `kawa` of the sideways tile; just past its end until one lies there.
    std::vector<TileCode> kawa;     // Without the tiles that calls took.
};

// The table and its seats for the views: as dealt when parsed from a hand start, as they stand when restored.
struct InitKyokuData {
    bool operator==(const InitKyokuData&) const = default;

    TakuKyokuData takuKyokuData;
    std::vector<PlayerKyokuData> playerKyokuDataList;  // In seat order.
};

}  // namespace tilvane
