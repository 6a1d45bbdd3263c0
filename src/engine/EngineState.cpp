/*
 * Turns engine states into words and back through one table, indexed by the enumerator's value:
 * "wait_action", at index 4, is WaitAction both ways.
 */
#include "engine/EngineState.h"

#include <algorithm>
#include <array>

namespace tilvane {
namespace {

// Must keep the order of the enumerators, with one word for each.
constexpr std::array<std::string_view, 7> WORDS = {
    "none", "wait_init", "wait_init_game", "wait_init_kyoku", "wait_action", "wait_reaction", "end"};

}  // namespace

std::string_view engineStateWord(EngineState state) {
    return WORDS[static_cast<std::size_t>(state)];
}

std::optional<EngineState> parseEngineState(std::string_view word) {
    const auto* found = std::ranges::find(WORDS, word);
    if (found == WORDS.end()) return std::nullopt;
    return static_cast<EngineState>(found - WORDS.begin());
}

}  // namespace tilvane
