/*
 * Turns a match into the JSON tree of one store entry and back again. Writing builds the whole
 * tree with the `toJson` overloads, then puts it in the store and flushes it. Reading goes through
 * the same keys from the entry downwards, and the first unusable field throws. `read` is the one
 * place that catches: it sets the store aside and returns nothing, so a caller gets a whole match
 * or none. The two key tables serve both directions, which keeps the record's names the same in
 * each.
 */
#include "engine/sim/SavedMatch.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/KeyValueStore.h"

namespace tilvane {
namespace {

using nlohmann::json;

constexpr const char* STORE_NAME = "Save";
constexpr const char* ENTRY = "save1";
constexpr const char* TYPE_HUMAN = "human";
constexpr const char* TYPE_CPU = "cpu";

// Each key is paired with a pointer to its member. A text added here is both saved and loaded, and
// a renamed key would no longer be found in matches saved before.
constexpr std::pair<const char*, std::string TonpuLines::*> RECORD_TEXTS[] = {
    {"mLogGameStart", &TonpuLines::mLogGameStart},
    {"mLogKyokuStart", &TonpuLines::mLogKyokuStart},
    {"mLogKyokuDora", &TonpuLines::mLogKyokuDora},
    {"mLogKyokuYakuHan", &TonpuLines::mLogKyokuYakuHan},
};

constexpr std::pair<const char*, std::vector<std::string> TonpuLines::*> RECORD_LISTS[] = {
    {"mLogKyokuBeginTehaiList", &TonpuLines::mLogKyokuBeginTehaiList},
    {"mLogKyokuHaifuList", &TonpuLines::mLogKyokuHaifuList},
    {"mLogKyokuScoreList", &TonpuLines::mLogKyokuScoreList},
    {"mLogKyokuYakuList", &TonpuLines::mLogKyokuYakuList},
    {"mLogGameEndList", &TonpuLines::mLogGameEndList},
};

json toJson(const TonpuLines& lines) {
    json object;
    // An empty text is written as null. `readIfPresent` skips null, so the text comes back empty.
    for (const auto& [key, text] : RECORD_TEXTS) object[key] = (lines.*text).empty() ? json() : json(lines.*text);
    for (const auto& [key, list] : RECORD_LISTS) object[key] = lines.*list;
    return object;
}

json toJson(const SavedPlayer& player) {
    return {
        {"name", player.name},
        {"index", player.index},
        {"type", player.type == PlayerType::Human ? TYPE_HUMAN : TYPE_CPU},
        {"rate", player.rate},
        {"score", player.score},
        {"score1000", player.score1000},
    };
}

json toJson(const SavedMatch& saved) {
    // This starts as null, and the first `push_back` makes it an array, in seat order.
    json players;
    for (const SavedPlayer& player : saved.playerInstance) players.push_back(toJson(player));
    const json match = {
        {"gameMode", saved.gameMode},
        {"gameSeed", saved.gameSeed},
        {"yamaSeed", saved.yamaSeed},
        {"tonpuLog", toJson(saved.tonpuLog)},
        {"taku", {{"playerInstance", players}}},
    };
    // `mGameCompleteNum` is written as 0 and `readMatch` does not look at it.
    return {{"mState", saved.stateWord}, {"mGameCompleteNum", 0}, {"mj", match}};
}

// The readers throw at the first field that is missing or of another type.

void require(bool isUsable, const std::string& field) {
    if (!isUsable) throw std::invalid_argument("unusable field " + field);
}

int readInteger(const json& object, const char* key) {
    // `at` throws for a missing key, and `require` throws for a value that is not a usable
    // integer, so the 0 below is never returned in place of a bad field.
    const auto value = asInteger(object.at(key));
    require(value.has_value(), key);
    return value.value_or(0);
}

template <class T>
void readIfPresent(const json& object, const char* key, T& target) {
    // A missing or null field leaves the target at its default. A field of another type still
    // throws, from `get_to`.
    if (const auto field = object.find(key); field != object.end() && !field->is_null()) field->get_to(target);
}

TonpuLines readLines(const json& object) {
    // `find` on a JSON value that is not an object finds nothing instead of throwing. Without this
    // check a list or a number here would pass for an empty record.
    require(object.is_object(), "tonpuLog");
    TonpuLines lines;
    for (const auto& [key, text] : RECORD_TEXTS) readIfPresent(object, key, lines.*text);
    for (const auto& [key, list] : RECORD_LISTS) readIfPresent(object, key, lines.*list);
    return lines;
}

SavedPlayer readPlayer(const json& object) {
    const auto type = object.at("type").get<std::string>();
    // With other words refused here, whatever is not human below can be taken for a CPU.
    require(type == TYPE_HUMAN || type == TYPE_CPU, "type");
    return {.name = object.at("name").get<std::string>(),
            .index = readInteger(object, "index"),
            .type = type == TYPE_HUMAN ? PlayerType::Human : PlayerType::Cpu,
            .rate = readInteger(object, "rate"),
            .score = readInteger(object, "score"),
            .score1000 = readInteger(object, "score1000")};
}

SavedMatch readMatch(const json& entry) {
    const json& match = entry.at("mj");
    SavedMatch saved{.stateWord = entry.at("mState").get<std::string>(),
                     .gameMode = readInteger(match, "gameMode"),
                     .gameSeed = readInteger(match, "gameSeed"),
                     .yamaSeed = readInteger(match, "yamaSeed"),
                     .tonpuLog = readLines(match.at("tonpuLog"))};
    const json& players = match.at("taku").at("playerInstance");
    // Checked before the loop, because a longer list would otherwise be cut to the first four
    // without notice.
    require(players.size() == SEAT_NUM, "playerInstance");
    for (std::size_t i = 0; i < SEAT_NUM; ++i) saved.playerInstance[i] = readPlayer(players.at(i));
    return saved;
}

}  // namespace

std::optional<SavedMatch> SavedMatch::read() {
    LocalStore& store = KeyValueStore::i().open(STORE_NAME);
    // An empty store just means that nothing has been saved, so nothing is set aside. A store that
    // has data but lacks the entry goes on to `at`, which throws and, unlike `[]`, adds no null
    // entry.
    if (store.data().empty()) return std::nullopt;
    try {
        return readMatch(store.data().at(ENTRY));
    } catch (const std::exception& error) {
        store.setAside(error.what());
        return std::nullopt;
    }
}

void SavedMatch::setAside(std::string_view reason) {
    KeyValueStore::i().open(STORE_NAME).setAside(reason);
}

bool SavedMatch::write() const {
    LocalStore& store = KeyValueStore::i().open(STORE_NAME);
    // Replaces this entry alone; other entries in the store stay as they are.
    store.data()[ENTRY] = toJson(*this);
    return store.flush();
}

}  // namespace tilvane
