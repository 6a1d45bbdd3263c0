/*
 * Reads a move token by its letter and tile and builds the matching Action. A turn's move is
 * checked against the player's tiles where the kind of move depends on them and gives a reason on
 * failure, while an answer that is not understood becomes a default Action, a pass. A riichi token
 * holds its discard as a second token, which is read by the same function.
 */
#include "engine/record/MoveReader.h"

#include <algorithm>

#include "engine/sim/Player.h"

namespace tilvane {
namespace {

// After the player id and the letter.
constexpr std::size_t TILES_OFFSET = 2;
constexpr std::size_t NUMBER_TILE_LENGTH = 2;

// Without a length the rest of the token is taken, since an honour character needs more than two
// bytes in UTF-8. A text that is no tile gives NO_TILE.
TileCode tileOf(std::string_view token, std::size_t length = std::string_view::npos) {
    return parseTile(token.substr(TILES_OFFSET, length)).value_or(NO_TILE);
}

ActionOrError convertRichi(std::string_view token, const Player& player) {
    if (std::ranges::count(token, ' ') != 1) return "R 捨て牌がない";
    // The part after the blank has no further blank, so a second riichi letter there fails the
    // count and the recursion ends. A reason for failure passes through unchanged.
    ActionOrError move = convertActionFromHaifuAction(token.substr(token.find(' ') + 1), player);
    if (auto* action = std::get_if<Action>(&move)) *action = {ActionType::Richi, action->mSutehai};
    return move;
}

}  // namespace

ActionOrError convertActionFromHaifuAction(std::string_view token, const Player& player) {
    constexpr std::string_view NO_ACTION = "アクションがない";
    const auto letter = letterOf(token);
    if (!letter) return NO_ACTION;
    const TileCode tile = tileOf(token);
    switch (*letter) {
        case MoveLetter::Richi:
        case MoveLetter::RichiFuriten: return convertRichi(token, player);
        case MoveLetter::Discard:
            if (player.mTehai[tile] == 0) return "d 手牌にない";
            return Action{ActionType::Sutehai, tile};
        case MoveLetter::DiscardDrawn:
            // Without the first test, an unreadable tile would match a player who has drawn
            // nothing, as both are NO_TILE.
            if (tile == NO_TILE || tile != player.mTsumo) return "D ツモ牌でない";
            return Action{ActionType::Sutehai};
        case MoveLetter::Kan:
            // The drawn tile is held apart from mTehai, so three in hand plus the draw make a
            // concealed kan. Fewer mean a tile added to a pon.
            return Action{.mType = player.mTehai[tile] >= 3 ? ActionType::Ankan : ActionType::Kakan, .mHosoku = tile};
        case MoveLetter::Win: return Action{ActionType::TsumoAgari};
        default: return NO_ACTION;
    }
}

Action convertActionFromHaifuReaction(std::string_view token, TileCode discard) {
    const auto letter = letterOf(token);
    if (letter == MoveLetter::Chi) {
        // The run starts at the token's first tile or at the discard: 3m with a discarded 2m gives
        // 2m, with a discarded 5m it gives 3m.
        return {.mType = ActionType::Chi, .mHosoku = std::min(tileOf(token, NUMBER_TILE_LENGTH), discard)};
    }
    if (letter == MoveLetter::Pon) return {ActionType::Pon};
    if (letter == MoveLetter::Kan) return {ActionType::Minkan};
    if (letter == MoveLetter::Win) return {ActionType::Ron};
    return {};
}

}  // namespace tilvane
