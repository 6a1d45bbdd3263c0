#pragma once

#include <optional>
#include <string_view>

// What the engine waits for between two commands, and the words that name these states in replies and saves.
namespace tilvane {

// None is what a command holds until an engine has answered it.
enum class EngineState { None, WaitInit, WaitInitGame, WaitInitKyoku, WaitAction, WaitReaction, End };

std::string_view engineStateWord(EngineState state);
std::optional<EngineState> parseEngineState(std::string_view word);

}  // namespace tilvane
