#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineState.h"
#include "engine/record/TonpuLog.h"
#include "engine/sim/Taku.h"

namespace tilvane {

struct SavedMatch;

// What the hand needs next.
enum class Step {
    Draw,              // doTsumo, then the move of the seat to move.
    DiscardAfterCall,  // Its move, without a draw.
    Reactions,         // One answer from every seat that has options.
    KyokuEnd,          // kyokuEnd, then gameEnd.
};

// The match simulator: carries a match from move to move and writes its record. MahjongGameEngine owns it.
// It is a plain value, so a copy is a complete snapshot that plays on as the original would.
class MatchSim {
public:
    // Why a move or an answer was refused, in which case it has changed nothing.
    using Refusal = std::optional<std::string_view>;

    // The match length until the first match starts.
    static constexpr int NO_MATCH = -1;

    const Taku& taku() const { return mTaku; }
    // For setting up a position.
    Taku& taku() { return mTaku; }
    const TonpuLog& tonpuLog() const { return mTonpuLog; }

    // These return the seed they used: the clock's for 0.
    int initGame(int seed = 0);
    int initKyoku(int seed = 0);
    // Deals the current hand again with the points and sticks it began with. There must be one.
    int restartKyoku();

    void doTsumo();
    // A computer seat chooses for itself when it is given no token, or only its player id.
    Refusal doAction(std::string_view token);
    Step afterAction();

    // The last answer closes the window and executes the best of them.
    Refusal doReaction(std::string_view token);
    bool isReactionOpen() const;
    bool awaitsReaction(int seat) const { return !mReactionList[seat].empty(); }
    // The options of every seat that has still to answer, in seat order.
    std::vector<std::string> openReactions() const;
    void closeReactionList() { mReactionList = {}; }
    Step afterReaction();

    void kyokuEnd();
    // Ends the match if the hand just ended was its last.
    bool gameEnd();

    SavedMatch save2(EngineState state) const;
    // Restores into a new simulator by replay. Gives the state that the match stands in, or none for a match that
    // play cannot have produced; the simulator is then of no use.
    std::optional<EngineState> load2(const SavedMatch& saved);

private:
    void advanceKyoku();
    void dealKyoku();
    Step turnUpdate();
    void record(const Player& player, MoveLetter letter, TileCode first = NO_TILE, TileCode second = NO_TILE);

    void chooseCpuAction(Player& player);
    void actionExecute(Player& player);
    void sutehai(Player& player);
    void richi(Player& player);
    void kan(Player& player);
    void declareAgari(const Player& player, bool isRon);

    void createReactionList();
    void chooseCpuReaction(Player& player);
    void resolveReactions();
    std::optional<int> getBestReactionPlayerIdx() const;
    void reactionExecute(Player& player);
    void call(Player& player, Furo furo);
    void chi(Player& player, TileCode discard);

    bool loadPlayers(const SavedMatch& saved);
    bool loadKyokuHeader(const std::string& header);
    std::optional<EngineState> loadFromHaifu(std::span<const std::string> tokens, bool endsInWindow);
    void doReactionLoad(const std::string& nextToken);
    bool conservesPoints() const;

    Taku mTaku;
    TonpuLog mTonpuLog;
    std::array<std::vector<std::string>, SEAT_NUM> mReactionList;  // A seat's options, until it has answered.
    int mGameMode = NO_MATCH;                                      // The match's length in dealer turns.
    int mGameSeed = 0;
    int mYamaSeed = 0;
    int mRichiboNumAtDeal = 0;
    bool mIsLoading = false;  // A replayed hand has been banked, counted and reported already.
};

}  // namespace tilvane
