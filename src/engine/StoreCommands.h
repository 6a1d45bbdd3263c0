#pragma once

// The get, set, list and reset words of the settings, the statistics and the rules. They work in every engine state.
namespace tilvane {

struct JsonCmd;

// Writes the result, reply lines and typed reply. False, and nothing written, for a word that is none of these.
// A set or a reset whose file could not be written is carried out all the same, with its result and its line: the game
// goes by the new value from then on, and the file is kept to be written by the next save, which
// KeyValueStore::pendingFiles tells of until then.
bool runStoreCommand(JsonCmd& command);

}  // namespace tilvane
