#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record/LoadData.h"

namespace re2 {
class RE2;
}

namespace tilvane {

// Turns the engine's reply lines into the records for the views. It keeps no state and never fails: what does not
// match gives none, an empty list or unset fields. A block is the lines after its marker (JsonCmd::block).
class ParseTonpuStr {
public:
    using Lines = std::span<const std::string>;
    using Columns = std::vector<std::vector<std::string>>;

    static std::optional<InitGameData> parseInitGame(std::string_view line);

    static InitKyokuData parseInitKyoku(Lines block);
    static std::optional<TakuKyokuData> parseKyokuTakuData(std::string_view header);
    static std::optional<PlayerKyokuData> parseKyokuPlayerData(std::string_view line);
    static std::optional<DoraData> parseDoraData(std::string_view line);

    static BeforeActionData parseKyokuLoopBeforeAction(Lines block);
    static BeforeReactionData parseBeforeReaction(Lines block);
    static TileCode parseChankanHai(std::string_view line);
    // The executed move, a riichi as two entries; empty for any other line.
    static std::vector<ActionData> parseActionExecute(std::string_view line);
    static std::vector<ActionData> parseReactionExecute(std::string_view line);

    static std::vector<ScoreData> parseKyokuScoreData(std::string_view line);
    static std::optional<KyokuEndData> parseKyokuEndData(Lines block);
    static GameEndData parseGameEndData(Lines block);

    // None for a bare player id; the two list forms leave out what gives none.
    static std::optional<ActionData> parseAction(std::string_view token);
    static std::vector<ActionData> parseActions(std::span<const std::string> tokens);
    static std::vector<ActionData> parseActionStrs(std::string_view blankSeparatedTokens);

    // Every match in the text: column 0 holds the whole matches, column k their k-th groups. Empty for no match.
    static Columns preg_match_all(const re2::RE2& pattern, std::string_view text);
};

}  // namespace tilvane
