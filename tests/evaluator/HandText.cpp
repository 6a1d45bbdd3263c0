/*
 * Turns the short notation of the evaluator's tests into tile kinds and whole hands. Hand splits
 * its text at spaces, passes each word to Tiles, and adds the result as closed tiles or as a meld.
 */
#include "evaluator/HandText.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tilvane::evaluator {

std::vector<int> Tiles(std::string_view text) {
    constexpr std::string_view SUITS = "mps";
    constexpr std::string_view HONOURS = "東南西北白発中";
    constexpr std::size_t HONOUR_BYTES = 3;

    std::vector<int> tiles;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] >= '1' && text[at] <= '9') {
            // A digit belongs to the next suit letter after it, so in "12p" both look ahead to p.
            // If no letter follows, at() throws.
            const auto suit = SUITS.find(text.at(text.find_first_of(SUITS, at)));
            tiles.push_back(static_cast<int>(suit) * Mah::SUIT_SIZE + text[at] - '1');
        } else if (text[at] != ' ' && SUITS.find(text[at]) == std::string_view::npos) {
            // Each honour takes three bytes in UTF-8, so its byte position divided by three is its
            // place after 東.
            const auto honour = HONOURS.find(text.substr(at, HONOUR_BYTES));
            if (honour == std::string_view::npos) throw std::invalid_argument(std::string(text));
            tiles.push_back(Mah::HAI_TON + static_cast<int>(honour / HONOUR_BYTES));
            // The loop adds the last byte itself.
            at += HONOUR_BYTES - 1;
        }
    }
    return tiles;
}

TehaiData Hand(std::string_view text, std::string_view winningTile) {
    const std::map<std::string, Mah::Naki> calls = {
        {"chi", Mah::NAKI_CHI}, {"pon", Mah::NAKI_PON}, {"ankan", Mah::NAKI_ANKAN}, {"minkan", Mah::NAKI_MINKAN}};

    TehaiData hand;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            // A meld is given by one tile, for a chi its lowest: "chi:3p" is 345p. An unknown call
            // name throws.
            hand.AddNakihai({calls.at(word.substr(0, colon)), Tiles(word.substr(colon + 1)).at(0)});
        } else {
            for (const int hai : Tiles(word)) hand.AddClosedTile(hai);
        }
    }
    hand.SetTsumohai(Tiles(winningTile).at(0));
    return hand;
}

}  // namespace tilvane::evaluator
