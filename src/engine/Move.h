#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Tile.h"

// Move types and the move tokens that carry them as text: a player id, one letter and up to two tiles ("2C3m4m").
namespace tilvane {

// Among the answers to one discard, the later enumerator takes priority.
enum class ActionType { None, Richi, Sutehai, Chi, Pon, Minkan, Ron, TsumoAgari, Ankan, Kakan };

enum class MoveLetter : char {
    Draw = 'G',
    Discard = 'd',
    DiscardDrawn = 'D',
    Richi = 'R',
    RichiFuriten = 'r',
    Kan = 'K',
    Win = 'A',
    NoYaku = 'a',   // A complete hand that may not be declared.
    Furiten = 'f',  // A ron that furiten forbids.
    Chi = 'C',
    Pon = 'N',
};

std::optional<MoveLetter> parseMoveLetter(char letter);

// The first and the second character of a token; none where that is no digit, or no move's letter.
std::optional<int> playerIdIn(std::string_view token);
std::optional<MoveLetter> letterOf(std::string_view token);

std::string moveToken(int playerId, MoveLetter letter, TileCode first = NO_TILE, TileCode second = NO_TILE);

// A riichi travels together with its discard: "1R 1d5m".
std::string richiPair(std::string_view richiToken, std::string_view discardToken);

}  // namespace tilvane
