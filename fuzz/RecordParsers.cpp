// The input is the lines of a reply block. Every parser is given it, whichever block it expects.

#include <algorithm>
#include <sstream>

#include "Target.h"
#include "engine/record/ParseTonpuStr.h"

namespace tilvane::fuzz {
namespace {

using Parse = ParseTonpuStr;

// The views choose their pictures by these codes.
void requireTiles(const std::vector<TileCode>& tiles) {
    for (const TileCode tile : tiles) require(!getTonpuHai(tile).empty(), "a parsed tile is a tile");
}

// A block may name no tile at all, so NO_TILE passes here, while any other code has to be a real
// tile.
void requireTileOrNone(TileCode tile) {
    if (tile != NO_TILE) requireTiles({tile});
}

void requireDora(const DoraData& dora) {
    requireTiles(dora.omoteDoraList);
    requireTiles(dora.uraDoraList);
}

void requireActions(const std::vector<ActionData>& actions) {
    for (const ActionData& action : actions) {
        requireTiles(action.hais);
        // Parsing the token again must give an equal action, because the token is all that a
        // client returns.
        require(Parse::parseAction(action.tonpuStr) == action, "the token that a client sends back is the same move");
    }
}

// No exception is caught here, so one that leaves a parser ends the run as a finding. The result
// of parseInitGame is dropped, as the call only has to return.
void parseLine(const std::string& line) {
    Parse::parseInitGame(line);
    requireActions(Parse::parseActionExecute(line));
    requireActions(Parse::parseReactionExecute(line));
    if (const auto header = Parse::parseKyokuTakuData(line)) {
        require(Parse::parseKyokuTakuData(header->kyokuStr) == header, "a header's own text reads the same");
    }
}

void parseBlock(Parse::Lines block) {
    const InitKyokuData start = Parse::parseInitKyoku(block);
    requireDora(start.takuKyokuData.doraData);
    for (const PlayerKyokuData& seat : start.playerKyokuDataList) requireTiles(seat.tehai);

    const BeforeActionData turn = Parse::parseKyokuLoopBeforeAction(block);
    requireTileOrNone(turn.tsumo);
    // Without dora data an empty value is checked, and its empty lists pass.
    requireDora(turn.doraData.value_or(DoraData()));
    if (turn.tsumoAgariActionData) requireActions({*turn.tsumoAgariActionData});
    requireActions(turn.richiActionDataList);
    requireActions(turn.ankanActionDataList);
    requireActions(turn.kakanActionDataList);

    const BeforeReactionData window = Parse::parseBeforeReaction(block);
    requireTileOrNone(window.chankanHai);
    requireActions(window.reactionList);

    requireTileOrNone(Parse::parseKyokuEndData(block).value_or(KyokuEndData()).chankanHai);
    require(Parse::parseGameEndData(block).scoreDataList.size() <= block.size(), "a line ranks one player at most");
}

}  // namespace
}  // namespace tilvane::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvane::fuzz;
    std::istringstream input{std::string(asText(data, size))};
    std::vector<std::string> lines;
    // Lines are split at the newline alone, so a carriage return stays in the text. An empty line
    // between two others is kept, and an empty input gives no lines.
    for (std::string line; std::getline(input, line);) lines.push_back(line);

    // The same lines are read twice, first one at a time and then as a whole block, so each parser
    // also meets text meant for another.
    std::ranges::for_each(lines, parseLine);
    parseBlock(lines);
    return 0;
}
