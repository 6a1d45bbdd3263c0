// The input is a script for one engine. Offered moves and a seeded player carry it deep into a match, where it is
// sent tokens and commands of any kind, restarted, saved and restored.

#include "CheckedEngine.h"
#include "Choices.h"
#include "Target.h"
#include "support/MatchChecks.h"
#include "support/RandomPlayer.h"

namespace tilvane::fuzz {
namespace {

using namespace MahjongCMD;

// Keeps a long input from taking seconds.
constexpr int MAX_STEPS = 48;

constexpr std::string_view WORDS[] = {
    RECV_INIT,   RECV_INIT_GAME, RECV_INIT_KYOKU, RECV_ACTION,   RECV_REACTION, RECV_END,  RECV_SAVE,  RECV_LOAD,
    PRINT,       PRINT_TEHAI,    ERROR,           MESSAGE,       SET_RULE,      GET_RULE,  LIST_RULE,  RESET_RULE,
    SET_SETTING, GET_SETTING,    LIST_SETTING,    RESET_SETTING, SET_SCORE,     GET_SCORE, LIST_SCORE, RESET_SCORE};

// Those that play reads or changes.
constexpr std::string_view KEYS[] = {Setting::GAME_MODE,       Score::KYOKU_COMPLETE_NUM, Score::KYOKU_WINNING_NUM,
                                     Score::GAME_COMPLETE_NUM, Score::GAME_RANKING_1_NUM, Score::YAKU_LIST};

// Builds tokens that the engine has to accept from the current player, since playOffered aborts on
// a refusal. The list must not be empty, because oneOf takes a remainder by its size.
std::vector<std::string> offeredActions(const Taku& taku) {
    const Player& player = taku.currentPlayer();
    std::vector<std::string> moves;
    for (const auto& options : {canAnkan(taku), canKakan(taku), canRichi(taku)}) {
        moves.insert(moves.end(), options.begin(), options.end());
    }
    // The letter of the token tells whether the win is open, so it is checked before the token is
    // offered.
    if (letterOf(canTsumoAgari(taku)) == MoveLetter::Win) moves.push_back(canTsumoAgari(taku));
    // A bare id leaves the decision to the computer player.
    if (!player.isHuman()) moves.push_back(toText(player.id()));
    if (player.mTsumo != NO_TILE) moves.push_back(moveToken(player.id(), MoveLetter::DiscardDrawn, player.mTsumo));
    for (const TileCode tile : listTiles(player.mTehai)) {
        moves.push_back(moveToken(player.id(), MoveLetter::Discard, tile));
    }
    return moves;
}

void playOffered(CheckedEngine& engine, Choices& choices) {
    if (engine.state() == EngineState::WaitAction) {
        engine.play(JsonCmd::create(RECV_ACTION, {choices.oneOf(offeredActions(engine.sim().taku()))}));
    } else if (engine.state() == EngineState::WaitReaction) {
        const std::string answer = choices.oneOf(engine.sim().openReactions());
        // Half of the choices send only the first character, the player's id, which declines the
        // offer.
        engine.play(JsonCmd::create(RECV_REACTION, {choices.below(2) == 0 ? answer : answer.substr(0, 1)}));
    } else {
        // Between hands there is no list to pick from, so the seeded player supplies one command.
        engine.playOn(choices.integer(), 1);
    }
}

void playSeeded(CheckedEngine& engine, Choices& choices) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and an input has to give the same seed and count everywhere.
    const int seed = choices.integer();
    engine.playOn(seed, choices.byte());
}

// Kans and wins that were not offered, and a riichi joined to anything.
void sendUnoffered(CheckedEngine& engine, Choices& choices) {
    // Outside a turn a reaction is sent, even when no window is open. The ids run up to SEAT_NUM +
    // 1, so some of them belong to no seat.
    if (engine.state() != EngineState::WaitAction) {
        engine.attempt(JsonCmd::create(RECV_REACTION, {choices.token(choices.below(SEAT_NUM + 2))}));
        return;
    }
    const Taku& taku = engine.sim().taku();
    const int id = taku.currentPlayer().id();
    const TileCode held = choices.oneOf(listTiles(taku.currentPlayer().tehaiWithTsumo()));
    // All three candidates are built before one is picked. Braces evaluate from left to right, so
    // the bytes are used in the written order.
    const std::string moves[] = {moveToken(id, MoveLetter::Kan, held), choices.token(id),
                                 choices.oneOf(offeredActions(taku))};
    const std::string move = choices.oneOf(moves);
    engine.attempt(JsonCmd::create(RECV_ACTION,
                                   {choices.below(2) == 0 ? move : richiPair(moveToken(id, MoveLetter::Richi), move)}));
}

void sendRawMove(CheckedEngine& engine, Choices& choices) {
    const bool isTurn = engine.state() == EngineState::WaitAction;
    engine.attempt(JsonCmd::create(isTurn ? RECV_ACTION : RECV_REACTION, {choices.text()}));
}

// Mixes the types a parameter can have. Small numbers stand beside full 32-bit ones, because a
// random integer would rarely hit a low value.
JsonCmd::Param anyParam(Choices& choices) {
    switch (choices.below(5)) {
        case 0: return std::string(choices.oneOf(KEYS));
        case 1: return choices.below(3);
        case 2: return choices.integer();
        case 3: return choices.below(2) == 1;
        default: return choices.text();
    }
}

void sendAnyCommand(CheckedEngine& engine, Choices& choices) {
    JsonCmd command = JsonCmd::create(choices.oneOf(WORDS));
    for (int count = choices.below(4); count > 0; --count) command.params.push_back(anyParam(choices));
    engine.attempt(std::move(command));
}

// A restart may be refused in some states, so it goes through attempt and not through play.
void restart(CheckedEngine& engine, Choices& /*choices*/) {
    engine.attempt(JsonCmd::create(RECV_INIT_KYOKU, {"", true}));
}

// Does nothing outside a hand, because the loop behind it runs only while one is in progress.
void finishHand(CheckedEngine& engine, Choices& /*choices*/) {
    engine.finishHand();
}

void restore(CheckedEngine& engine, Choices& /*choices*/) {
    engine.restore();
}

// A byte picks a step by remainder, so byte 10 gives 10 % 8 = 2, sendUnoffered. The functions
// share one signature, unused parameter included, so that one array can hold them.
constexpr std::array STEPS = {playOffered,    playSeeded, sendUnoffered, sendRawMove,
                              sendAnyCommand, restart,    finishHand,    restore};

void runScript(Choices choices) {
    const test::World world;
    CheckedEngine engine;
    // Each step uses up at least one byte for its own choice. Input that runs out within a step
    // leaves the rest of its decisions at their first option.
    for (int step = 0; step < MAX_STEPS && !choices.empty(); ++step) choices.oneOf(STEPS)(engine, choices);
    // After an empty input no step has run and there is no match, so this demands that the load be
    // refused.
    engine.restore();
}

}  // namespace
}  // namespace tilvane::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvane::fuzz;
    runScript(Choices(asText(data, size)));
    return 0;
}
