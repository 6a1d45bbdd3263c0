/*
 * Builds move tokens and takes them apart by position: the player id is the first character and
 * the letter the second, so "2C3m4m" gives 2 and Chi.
 */
#include "engine/Move.h"

namespace tilvane {

std::optional<MoveLetter> parseMoveLetter(char letter) {
    using enum MoveLetter;
    // A letter counts as known only if it is listed here, so a new enumerator must be added too.
    for (const MoveLetter known :
         {Draw, Discard, DiscardDrawn, Richi, RichiFuriten, Kan, Win, NoYaku, Furiten, Chi, Pon}) {
        if (static_cast<char>(known) == letter) return known;
    }
    return std::nullopt;
}

std::optional<int> playerIdIn(std::string_view token) {
    if (token.empty() || token.front() < '0' || token.front() > '9') return std::nullopt;
    return token.front() - '0';
}

std::optional<MoveLetter> letterOf(std::string_view token) {
    // A bare player id such as "2" has no letter.
    return token.size() >= 2 ? parseMoveLetter(token[1]) : std::nullopt;
}

// The id must be a single digit, or the letter would no longer be the second character.
std::string moveToken(int playerId, MoveLetter letter, TileCode first, TileCode second) {
    std::string token = std::to_string(playerId);
    token += static_cast<char>(letter);
    token += getTonpuHai(first);
    token += getTonpuHai(second);
    return token;
}

std::string richiPair(std::string_view richiToken, std::string_view discardToken) {
    return std::string(richiToken).append(" ").append(discardToken);
}

}  // namespace tilvane
