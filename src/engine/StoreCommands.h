#pragma once

// The get, set, list and reset words of the settings, the statistics and the rules. They work in every engine state.
namespace tilvane {

struct JsonCmd;

// Writes the result, reply lines and typed reply. False, and nothing written, for a word that is none of these.
// A set or a reset whose file could not be written fails without a line, and yet the game goes by the new value from
// then on: the result says that the file does not hold it yet, and the next save writes it.
bool runStoreCommand(JsonCmd& command);

}  // namespace tilvane
