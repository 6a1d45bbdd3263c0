#pragma once

#include <string_view>
#include <variant>

#include "engine/sim/Action.h"

// Turns a client's or the record's move token into a seat's Action. Whether the rules allow it is judged afterwards.
namespace tilvane {

struct Player;

// The move of the seat's own turn, or the reason why the token names none.
using ActionOrError = std::variant<Action, std::string_view>;
ActionOrError convertActionFromHaifuAction(std::string_view token, const Player& player);

// An offered answer to this discard; one that only tells of a win which may not be declared is a pass.
Action convertActionFromHaifuReaction(std::string_view token, TileCode discard);

}  // namespace tilvane
