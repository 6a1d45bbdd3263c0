#pragma once

#include <string>
#include <vector>

// What a seat may declare, as the move tokens that the engine offers to its clients.
namespace tilvane {

struct Player;
struct Taku;

// The options of the seat to move besides a plain discard. After a pon or chi there are none.
// A winning shape without a yaku is offered with its own letter; the text is empty for no winning shape.
std::string canTsumoAgari(const Taku& taku);
// Each entry is a declaration with its discard; those that leave a furiten wait come last.
std::vector<std::string> canRichi(const Taku& taku);
std::vector<std::string> canAnkan(const Taku& taku);
std::vector<std::string> canKakan(const Taku& taku);

// Another seat's answers to the last move: ron, open kan, pon and chi in this order, or only a ron on an added kan.
std::vector<std::string> reactionOptions(const Taku& taku, const Player& player);

}  // namespace tilvane
