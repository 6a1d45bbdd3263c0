/*
 * Turns tile notation into lists and counts, so that tests can write hands as text.
 */
#include "EngineFixture.h"

#include <utility>

namespace tilvane::test {

std::vector<TileCode> tileList(std::string_view text) {
    constexpr std::size_t HONOUR_BYTES = 3;
    std::vector<TileCode> list;
    std::string ranks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter >= '1' && letter <= '9') {
            ranks += letter;
        } else if (letter == 'm' || letter == 'p' || letter == 's') {
            // Digits wait for their suit letter: "123m" gathers 1, 2 and 3, then adds 1m, 2m and
            // 3m and leaves the buffer empty for the next group.
            for (const char rank : std::exchange(ranks, {})) list.push_back(tile(std::string{rank, letter}));
        } else if (letter != ' ') {
            list.push_back(tile(text.substr(at, HONOUR_BYTES)));
            // The loop's own step covers the third byte.
            at += HONOUR_BYTES - 1;
        }
    }
    return list;
}

TileCounts tiles(std::string_view text) {
    TileCounts counts{};
    for (const TileCode code : tileList(text)) ++counts[code];
    return counts;
}

TileCode tile(std::string_view text) {
    return text.empty() ? NO_TILE : parseTile(text).value();
}

}  // namespace tilvane::test
