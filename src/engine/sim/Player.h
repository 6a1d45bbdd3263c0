#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Seat.h"
#include "engine/sim/Action.h"
#include "engine/sim/Furo.h"
#include "engine/sim/SampleAI.h"

namespace tilvane {

inline constexpr int START_SCORE = 25000;
inline constexpr int RICHI_STICK = 1000;

enum class PlayerType { Human, Cpu };

// A discard that another seat called stays in the river, where it still counts for furiten.
struct Sutehai {
    TileCode tile = NO_TILE;
    bool isCalled = false;
};

// One seat at the table: who sits there, their points, and their tiles in the current hand. Taku owns four.
struct Player {
    void kyokuReset();
    // The drawn tile, if any, joins the hand, and these tiles leave it.
    void giveUp(TileCode tile, int count);

    int id() const { return playerIdOf(mIndex); }
    bool isHuman() const { return mType == PlayerType::Human; }
    bool isRichi() const { return mRichiIndex.has_value(); }
    // No meld but closed kans.
    bool isMenzen() const;
    bool hasPon(TileCode tile) const;
    TileCounts tehaiWithTsumo() const { return with(mTehai, mTsumo); }
    // Whether any of these waits lies in the river or is a robbed tile that the seat let pass.
    bool isFuriten(const std::vector<TileCode>& machi) const;
    bool isFuriten() const;

    std::string mName;
    PlayerType mType = PlayerType::Cpu;
    int mIndex = 0;
    int mRate = 1500;
    int mScore = START_SCORE;
    int mScore1000 = 0;   // Final points after uma and oka, once the match has ended.
    int mKyokuScore = 0;  // This hand's change, which joins mScore at the hand's end.

    TileCounts mTehai{};
    TileCode mTsumo = NO_TILE;  // The drawn tile stays apart from mTehai until the seat discards.
    std::vector<Sutehai> mKawa;
    std::vector<Furo> mFuros;
    std::optional<int> mRichiIndex;  // The riichi tile's place in the river.
    bool mIsIppatsu = false;
    bool mIsRinsyan = false;             // From the seat's kan to its next discard.
    std::vector<TileCode> mChankanList;  // Added-kan tiles that the seat could have robbed.
    Action mAction;
    SampleAI mSampleAI;
};

}  // namespace tilvane
