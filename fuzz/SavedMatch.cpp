// An input that opens with "{" is the content of the save file. Few changes to such a text survive the replay, so
// any other input is a recipe: how far to play, and then what to forge in the match that was saved there.

#include "engine/sim/SavedMatch.h"

#include <fstream>

#include "CheckedEngine.h"
#include "Choices.h"
#include "Target.h"
#include "support/MatchChecks.h"
#include "support/TestFolders.h"

namespace tilvane::fuzz {
namespace {

void forgeMoves(SavedMatch& saved, Choices& choices) {
    auto& tokens = saved.tonpuLog.mLogKyokuHaifuList;
    // Counted from the end, where a forged move need not fit what follows it.
    const auto place = tokens.end() - choices.below(tokens.size() + 1);
    switch (choices.below(4)) {
        case 0: tokens.erase(place, tokens.end()); break;
        case 1: tokens.erase(place, place == tokens.end() ? place : place + 1); break;
        case 2: tokens.insert(place, choices.token(playerIdOf(choices.below(SEAT_NUM)))); break;
        default: tokens.insert(place, choices.text());
    }
}

void forgeState(SavedMatch& saved, Choices& choices) {
    saved.stateWord = engineStateWord(static_cast<EngineState>(choices.below(static_cast<int>(EngineState::End) + 1)));
}

void forgeHeader(SavedMatch& saved, Choices& choices) {
    Taku taku;
    taku.mKyoku = choices.below(4 * SEAT_NUM);
    taku.mTsumiboNum = choices.integer();
    taku.mRichiboNum = choices.below(4);
    saved.tonpuLog.mLogKyokuStart = TonpuLog::getKyokuStr(taku);
    saved.gameMode = choices.below(4 * SEAT_NUM + 1);
}

void forgeSeats(SavedMatch& saved, Choices& choices) {
    SavedPlayer& one = saved.playerInstance[choices.below(SEAT_NUM)];
    SavedPlayer& other = saved.playerInstance[choices.below(SEAT_NUM)];
    // Small enough for the totals to stay within 32 bits through all the forgeries.
    const int points = choices.integer() % 2'000'000 * 100;
    one.score += points;
    other.score -= points;
    if (choices.below(2) == 1) std::swap(one.index, other.index);
}

constexpr std::array FORGERIES = {forgeMoves, forgeState, forgeHeader, forgeSeats};
constexpr int MAX_FORGERIES = 8;
constexpr int MAX_COMMANDS = 512;

bool loadForged(CheckedEngine& engine, Choices choices) {
    CheckedEngine played;
    const int seed = choices.integer();
    played.playOn(seed, std::abs(choices.integer() % MAX_COMMANDS));

    SavedMatch saved = played.sim().save2(played.state());
    for (int i = 0; i < MAX_FORGERIES && !choices.empty(); ++i) choices.oneOf(FORGERIES)(saved, choices);
    require(saved.write(), "a store in memory takes every write");
    return engine.attempt(JsonCmd::create(MahjongCMD::RECV_LOAD));
}

bool loadFile(CheckedEngine& engine, std::string_view content) {
    const test::TempFolder folder;
    std::ofstream(folder.path() / "Save.json") << content;
    const KeyValueStore onDisk = test::storesIn(folder.path());
    return engine.attempt(JsonCmd::create(MahjongCMD::RECV_LOAD));
}

void loadAndPlayOn(std::string_view input) {
    constexpr int INTO_THE_NEXT_HAND = 4;
    const test::World world;
    CheckedEngine engine;
    const bool isLoaded = input.starts_with('{') ? loadFile(engine, input) : loadForged(engine, Choices(input));
    if (isLoaded) {
        engine.restore();
        engine.finishHand();
    }
    engine.playOn(1, INTO_THE_NEXT_HAND);
}

}  // namespace
}  // namespace tilvane::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvane::fuzz;
    loadAndPlayOn(asText(data, size));
    return 0;
}
