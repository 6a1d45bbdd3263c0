#pragma once

#include <string_view>

#include "engine/sim/Action.h"

// A well-formed move that the rules forbid is never refused: it is replaced by an allowed one, and only the
// developer console is told.
namespace tilvane {

struct Player;
struct Taku;

// The Action of the seat to move, made legal. A win is left for the settlement to judge.
Action checkActionOnTsumo(const Taku& taku);

// Another seat's answer to the last discard; a pass when it is not legal.
Action checkActionOnReaction(const Taku& taku, const Player& player);

void debugMessage(std::string_view place, std::string_view cause, std::string_view cope);

}  // namespace tilvane
