#pragma once

#include <bitset>
#include <optional>

#include "engine/sim/Action.h"

namespace tilvane {

struct Player;
struct Taku;

enum class MSG { KyokuStart, KyokuLoad, Tsumo, Reaction };

// The computer player of one seat, owned by its Player. It discards, declares riichi, wins on its own draw and pons
// the valuable honours it holds in pairs. It uses no randomness, and the simulator corrects what it gets wrong.
class SampleAI {
public:
    // Answers Tsumo and Reaction by writing the seat's Action.
    void AIAction(MSG msg, int index, Taku& taku);

private:
    struct Choice {
        TileCode sutehai = NO_TILE;  // None means the drawn tile.
        bool becomesReady = false;
    };

    struct Winds {
        bool contains(TileCode tile) const { return tile == seat || tile == prevailing; }

        TileCode seat;
        TileCode prevailing;
    };

    Action chooseMove(const Player& player, Winds winds, int restTsumoNum);
    Action chooseReaction(const Player& player, Winds winds, TileCode discard);
    Choice chooseSutehai(const TileCounts& tehai, TileCode tsumo, Winds winds);
    TileCode chooseSutehaiNoTsumo(const TileCounts& tehai, Winds winds);
    std::optional<TileCode> honourPass(const TileCounts& tehai, TileCode tsumo, Winds winds);

    std::bitset<TILE_CODE_END> mPonKouho;
};

}  // namespace tilvane
