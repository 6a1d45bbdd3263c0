/*
 * Reads the engine's Japanese reply lines and move tokens back into the records for the views.
 * Callers pass a single line or the lines of one block; the block parsers pick lines by position
 * or by tag and hand them to the smaller parsers for players, dora, scores and moves. Tiles all go
 * through getHais and moves through parseAction. Text that doesn't fit is not reported: it yields
 * an empty value, a default or a shorter list.
 */
#include "engine/record/ParseTonpuStr.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <re2/re2.h>

#include "engine/ReplyLines.h"

namespace tilvane {
namespace {

using Lines = ParseTonpuStr::Lines;

// Both parts point into the parsed line, which must outlive them.
struct TaggedLine {
    std::string_view tag;
    std::string_view payload;
};

// Any other line has the empty tag.
TaggedLine parseCommand(std::string_view line) {
    // The tag ends at the first closing bracket, so later tags stay in the payload:
    // "[表ドラ]1m[裏ドラ]2m" gives the tag 表ドラ and the payload "1m[裏ドラ]2m".
    const auto close = line.find(']');
    if (!line.starts_with('[') || close == std::string_view::npos) return {};
    return {line.substr(1, close - 1), line.substr(close + 1)};
}

// A line with another tag and one with nothing after its tag both give an empty text.
std::string_view payloadOf(std::string_view line, std::string_view wantedTag) {
    const TaggedLine tagged = parseCommand(line);
    return tagged.tag == wantedTag ? tagged.payload : std::string_view();
}

// A block that was cut short reads as if empty lines followed.
std::string_view lineAt(Lines block, std::size_t index) {
    return index < block.size() ? block[index] : std::string_view();
}

// 0 for a text that is no number or does not fit.
template <class Number = int>
Number toNumber(std::string_view text) {
    // from_chars accepts a leading minus but no plus. It stops at the first character that doesn't
    // belong to the number, so trailing text does no harm, and on failure it leaves the 0 in
    // place.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<std::string> splitAtBlanks(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The last piece has no blank after it, so the end of the text closes it.
        const auto end = std::min(text.find(' ', start), text.size());
        // Blanks in a row give no empty pieces: "a  b" yields "a" and "b".
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<TileCode> getHais(std::string_view text) {
    // RE2 reads UTF-8, so each honour counts as one character in the class. The pattern is
    // compiled once, on first use.
    static const RE2 PATTERN("([1-9][mps]|[東南西北白発中])");
    std::vector<TileCode> tiles;
    re2::StringPiece rest(text);
    // Each match moves `rest` past the tile and whatever stood before it, so separators are
    // skipped: "1m 2m東" gives 1, 2 and 31.
    for (std::string found; RE2::FindAndConsume(&rest, PATTERN, &found);) {
        if (const auto tile = parseTile(found)) tiles.push_back(*tile);
    }
    return tiles;
}

TileCode firstHai(std::string_view text) {
    const auto tiles = getHais(text);
    return tiles.empty() ? NO_TILE : tiles.front();
}

// The game record is Japanese in every language of the app.
std::optional<AgariType> agariTypeOf(std::string_view hanLine) {
    constexpr std::pair<std::string_view, AgariType> WORDS[] = {
        {"ツモ", AgariType::Tsumo}, {"ロン", AgariType::Ron}, {"流局", AgariType::Ryukyoku}};
    // The order of the table decides, not the order in the line, if more than one word occurs.
    for (const auto& [word, type] : WORDS) {
        if (hanLine.find(word) != std::string_view::npos) return type;
    }
    return std::nullopt;
}

}  // namespace

std::optional<InitGameData> ParseTonpuStr::parseInitGame(std::string_view line) {
    static const RE2 PLAYER(R"(\[(\d)\](\S+) R([\d.]+))");
    constexpr std::string_view OPENING = "持点";
    if (!line.starts_with(OPENING)) return std::nullopt;
    const Columns players = preg_match_all(PLAYER, line);
    if (players.empty()) return std::nullopt;

    InitGameData data;
    // Column 0 holds the whole matches and columns 1 to 3 the id, name and rate, all with one row
    // per player.
    for (std::size_t i = 0; i < players[0].size(); ++i) {
        data.playerGameDataList.push_back({.id = toNumber(players[1][i]),
                                           .name = players[2][i],
                                           .rate = toNumber<double>(players[3][i]),
                                           .score = toNumber(line.substr(OPENING.size()))});
    }
    return data;
}

InitKyokuData ParseTonpuStr::parseInitKyoku(Lines block) {
    constexpr std::size_t BEFORE_SEATS = 2;  // The seed and the header.
    constexpr std::size_t AFTER_SEATS = 3;   // The dora, the turn and the draws left.
    // first() and last() need at least as many lines as they take, so a shorter block is turned
    // away before they run.
    if (block.size() < BEFORE_SEATS + AFTER_SEATS) return {};

    InitKyokuData data;
    // The seats are whatever lies between the head and the tail: of nine lines, 2 to 5 counted
    // from 0. A line that doesn't parse is left out, so the list can be shorter than the table.
    for (const std::string& line : block.first(block.size() - AFTER_SEATS).subspan(BEFORE_SEATS)) {
        if (auto seat = parseKyokuPlayerData(line)) data.playerKyokuDataList.push_back(std::move(*seat));
    }
    const Lines tail = block.last(AFTER_SEATS);
    TakuKyokuData& taku = data.takuKyokuData;
    // This assignment replaces the whole record, so it must come before the dora, turn and rest
    // are filled in.
    taku = parseKyokuTakuData(block[1]).value_or(TakuKyokuData());
    taku.doraData = parseDoraData(tail[0]).value_or(DoraData());
    taku.turn = toNumber(payloadOf(tail[1], tag::TURN));
    taku.restTsumoNum = toNumber(payloadOf(tail[2], tag::REST));
    return data;
}

std::optional<TakuKyokuData> ParseTonpuStr::parseKyokuTakuData(std::string_view header) {
    // The outermost group takes the full header text for kyokuStr, and the inner ones its parts:
    // "東1局 2本場(リーチ1)" gives the wind 東, kyoku 1, honba 2 and richiboNum 1.
    static const RE2 PATTERN(R"((([東南西北])(\d)局 (\d+)本場\(リーチ(\d+)\)))");
    TakuKyokuData data;
    std::string wind;
    if (!RE2::PartialMatch(header, PATTERN, &data.kyokuStr, &wind, &data.kyoku, &data.honba, &data.richiboNum)) {
        return std::nullopt;
    }
    data.bakaze = parseWind(wind).value_or(Wind::East);
    return data;
}

std::optional<PlayerKyokuData> ParseTonpuStr::parseKyokuPlayerData(std::string_view line) {
    // The seat's wind is inside the bracket with the id, as in "[1東]", so parseCommand's tags
    // can't be used as they are.
    static const RE2 PATTERN(R"(\[(\d)([東南西北])\](.+))");
    int id = 0;
    std::string wind;
    std::string tiles;
    if (!RE2::PartialMatch(line, PATTERN, &id, &wind, &tiles)) return std::nullopt;
    return PlayerKyokuData{.id = id, .kaze = parseWind(wind).value_or(Wind::East), .tehai = getHais(tiles)};
}

std::optional<DoraData> ParseTonpuStr::parseDoraData(std::string_view line) {
    // The first group stops at the next bracket, which keeps the ura dora out of the omote list.
    // Both parts need some text, or the line gives no dora at all.
    static const RE2 PATTERN(R"(\[表ドラ\]([^\[]+)\[裏ドラ\](.+))");
    std::string omote;
    std::string ura;
    if (!RE2::PartialMatch(line, PATTERN, &omote, &ura)) return std::nullopt;
    return DoraData{getHais(omote), getHais(ura)};
}

BeforeActionData ParseTonpuStr::parseKyokuLoopBeforeAction(Lines block) {
    BeforeActionData data;
    // Lines are told apart by tag alone, so they may come in any order or be absent, and those
    // with other tags are passed over. If a tag is repeated, its last line counts.
    for (const std::string& line : block) {
        const auto [name, payload] = parseCommand(line);
        if (name == tag::TURN) data.turnId = toNumber(payload);
        if (name == tag::TSUMO_HAI) data.tsumo = firstHai(payload);
        // The whole line is passed, since parseDoraData looks for both tags and the payload has
        // lost the first.
        if (name == tag::OMOTE_DORA) data.doraData = parseDoraData(line);
        if (name == tag::TSUMO_AGARI) data.tsumoAgariActionData = parseAction(payload);
        if (name == tag::RICHI) data.richiActionDataList = parseActionStrs(payload);
        if (name == tag::ANKAN) data.ankanActionDataList = parseActionStrs(payload);
        if (name == tag::KAKAN) data.kakanActionDataList = parseActionStrs(payload);
        if (name == tag::REST) data.restTsumoNum = toNumber(payload);
    }
    return data;
}

BeforeReactionData ParseTonpuStr::parseBeforeReaction(Lines block) {
    const std::string_view candidates = payloadOf(lineAt(block, 0), tag::REACTION_CANDIDATES);
    // Without candidates the record stays at its defaults, and the line with the robbed tile is
    // not read.
    if (candidates.empty()) return {};
    return {.chankanHai = parseChankanHai(lineAt(block, 1)), .reactionList = parseActionStrs(candidates)};
}

TileCode ParseTonpuStr::parseChankanHai(std::string_view line) {
    return firstHai(payloadOf(line, tag::CHANKAN_HAI));
}

std::vector<ActionData> ParseTonpuStr::parseActionExecute(std::string_view line) {
    return parseActionStrs(payloadOf(line, tag::ACTION_EXECUTED));
}

std::vector<ActionData> ParseTonpuStr::parseReactionExecute(std::string_view line) {
    return parseActionStrs(payloadOf(line, tag::REACTION_EXECUTED));
}

std::vector<ScoreData> ParseTonpuStr::parseKyokuScoreData(std::string_view line) {
    // A name is a run of characters without blanks, followed by one blank and its number: "A 3900
    // B -3900" gives two entries.
    static const RE2 ENTRY(R"((\S+) (-*\d+))");
    const Columns entries = preg_match_all(ENTRY, line);
    if (entries.empty()) return {};

    std::vector<ScoreData> scores;
    for (std::size_t i = 0; i < entries[0].size(); ++i) {
        scores.push_back({.name = entries[1][i], .kyokuScore = toNumber(entries[2][i])});
    }
    return scores;
}

std::optional<KyokuEndData> ParseTonpuStr::parseKyokuEndData(Lines block) {
    // Only an empty block gives no result. One with the score line alone still gives a record,
    // with no han text, yaku, win type or robbed tile.
    if (block.empty()) return std::nullopt;
    const std::string_view hanLine = lineAt(block, 1);
    return KyokuEndData{.hanStr = std::string(hanLine),
                        .yakuList = splitAtBlanks(lineAt(block, 2)),
                        .scoreDataList = parseKyokuScoreData(block[0]),
                        .agariType = agariTypeOf(hanLine),
                        .chankanHai = parseChankanHai(lineAt(block, 3))};
}

GameEndData ParseTonpuStr::parseGameEndData(Lines block) {
    // The points are taken as any text without blanks, so a sign may stand before them: toNumber
    // turns "+42" into 42. The rank itself is dropped, as the order of the lines keeps it.
    static const RE2 PATTERN(R"([1-9]位 +(\S+) +(\S+))");
    GameEndData data;
    for (const std::string& line : block) {
        std::string name;
        std::string points;
        if (RE2::PartialMatch(line, PATTERN, &name, &points)) {
            data.scoreDataList.push_back({.name = name, .score1000 = toNumber(points)});
        }
    }
    return data;
}

std::optional<ActionData> ParseTonpuStr::parseAction(std::string_view token) {
    static const RE2 PATTERN(R"((\d)([A-Za-z])(.*))");
    int id = 0;
    char letter = 0;
    std::string tiles;
    if (!RE2::PartialMatch(token, PATTERN, &id, &letter, &tiles)) return std::nullopt;
    // The pattern lets any letter through; this lookup decides whether it names a move.
    const auto code = parseMoveLetter(letter);
    if (!code) return std::nullopt;
    // `hais` takes every tile after the letter in written order, while `tonpuStr` copies the token
    // as it came in.
    return ActionData{.id = id, .code = *code, .hais = getHais(tiles), .tonpuStr = std::string(token)};
}

std::vector<ActionData> ParseTonpuStr::parseActions(std::span<const std::string> tokens) {
    std::vector<ActionData> actions;
    for (const std::string& token : tokens) {
        // Tokens that name no move are dropped, so positions in the result need not match those in
        // the input.
        if (auto action = parseAction(token)) actions.push_back(std::move(*action));
    }
    return actions;
}

std::vector<ActionData> ParseTonpuStr::parseActionStrs(std::string_view blankSeparatedTokens) {
    // The split pieces live until parseActions returns, and each record copies its token, so
    // nothing points into them afterwards.
    return parseActions(splitAtBlanks(blankSeparatedTokens));
}

// The result is indexed by group first and by match second, with the whole match as group 0.
ParseTonpuStr::Columns ParseTonpuStr::preg_match_all(const RE2& pattern, std::string_view text) {
    if (!pattern.ok()) return {};
    const int width = pattern.NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(width);
    Columns columns;
    std::size_t start = 0;
    // Matching goes on in the same text from a moving start, so the groups point into `text` and
    // their offsets can be measured from its beginning.
    while (start <= text.size() && pattern.Match(text, start, text.size(), RE2::UNANCHORED, groups.data(), width)) {
        // The columns are made only once something matches, so callers can test for no match with
        // empty() before they read column 0.
        columns.resize(width);
        // Each match adds one entry to every column, which keeps them equally long; a group that
        // took no part adds an empty text.
        for (int i = 0; i < width; ++i) columns[i].emplace_back(groups[i]);
        // An empty match would be found at the same place for ever.
        start = groups[0].data() - text.data() + std::max<std::size_t>(groups[0].size(), 1);
    }
    return columns;
}

}  // namespace tilvane
