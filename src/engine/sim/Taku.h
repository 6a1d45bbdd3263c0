#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/AgariType.h"
#include "engine/sim/Agari.h"
#include "engine/sim/Player.h"

namespace tilvane {

// In the order the players are made and saved; the first is the human.
inline constexpr std::array<std::string_view, SEAT_NUM> PLAYER_NAMES = {"You", "CPU1", "CPU2", "CPU3"};

// The table: four seats, the wall, and where the match stands. It decides no rule; MatchSim owns it and does.
struct Taku {
    using Ranking = std::array<int, SEAT_NUM>;  // Seats, best first; the lower seat wins a tie.

    static constexpr int NO_KYOKU = -1;
    static constexpr int KAN_MAX = 4;
    // The wall opens with the replacement tiles. The fifth dora indicator is also the first ura indicator.
    static constexpr int DORA_SLOT = 4;
    static constexpr int URA_DORA_SLOT = 8;
    static constexpr int LIVE_SLOT = 14;

    // Seats the players in the order of PLAYER_NAMES.
    Taku();

    void shufflePlayer();
    // Clears the seats, gives the dealer the turn and builds a shuffled wall.
    void initKyoku();
    void dealYama();
    // The draw of the seat to move: a replacement tile after its kan.
    TileCode tsumo();

    int getRestTsumoNum() const;
    int getKanNum() const;
    int getDoraNum() const { return getKanNum() + 1; }
    TileCode getDora(int index) const;
    TileCode getUraDora(int index) const;

    bool hasKyoku() const { return mKyoku != NO_KYOKU; }
    int dealer() const { return mKyoku % SEAT_NUM; }
    int kyokuNumber() const { return dealer() + 1; }
    Wind getBakaze() const { return static_cast<Wind>(mKyoku / SEAT_NUM); }
    Wind getZikaze(int index) const { return static_cast<Wind>((index + SEAT_NUM - dealer()) % SEAT_NUM); }

    Player& currentPlayer() { return mPlayers[mTurn]; }
    const Player& currentPlayer() const { return mPlayers[mTurn]; }
    const Player& humanPlayer() const { return *getPlayerByName(PLAYER_NAMES.front()); }
    bool isHumanPlayerTurn() const { return currentPlayer().isHuman(); }
    const Player* getPlayerByName(std::string_view name) const;

    TileCode getLastSutehai() const;
    const Action& getLastAction() const { return currentPlayer().mAction; }
    // The answer that the last window executed, if any.
    const Action* getLastReaction() const;
    // The tile that the seat to move has just added to its pon; none after any other move.
    TileCode getKakanHai() const;

    Ranking getPlayerSortByScore() const;
    Ranking getPlayerSortByKyokuScore() const;
    // 1 to 4, by total points.
    int getPlayerRank(const Player& player) const;
    void updateScore1000();

    void callAllAI(MSG message);

    std::array<Player, SEAT_NUM> mPlayers;
    int mKyoku = NO_KYOKU;  // Prevailing wind * 4 + the dealer's seat.
    int mTsumiboNum = 0;
    int mRichiboNum = 0;
    int mTurn = 0;
    bool mIsAfterCall = false;  // A discard has been called since the last draw.
    std::optional<int> mLastReactionPlayer;

    std::array<TileCode, HAI_NUM> mYama{};
    int mTsumoIdx = 0;
    int mRinsyanNum = 0;  // Replacement tiles drawn; each ends the live wall one tile earlier.

    // How the hand ended; all three stay until the next hand is dealt.
    std::optional<AgariType> mAgariType;
    std::optional<Agari> mAgari;  // Only a valid win has one.
    TileCode mChankan = NO_TILE;

private:
    void createYama();
};

}  // namespace tilvane
