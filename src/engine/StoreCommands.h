#pragma once

// The get, set, list and reset words of the settings, the statistics and the rules. They work in every engine state.
namespace tilvane {

struct JsonCmd;

// Writes the result, reply lines and typed reply. False, and nothing written, for a word that is none of these.
bool runStoreCommand(JsonCmd& command);

}  // namespace tilvane
