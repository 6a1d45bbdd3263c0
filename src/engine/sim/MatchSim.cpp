// The flow of a match: its start and end, the dealer's rotation, draws and the passing of the turn.

#include "engine/sim/MatchSim.h"

#include "base/Clock.h"
#include "engine/sim/Correction.h"
#include "engine/sim/Rand.h"
#include "engine/sim/Settlement.h"
#include "engine/sim/Statistics.h"
#include "engine/store/Setting.h"

namespace tilvane {
namespace {

// Read only when initGame runs, so a setting changed during a match leaves that match's length
// alone.
int matchLength() {
    switch (Setting::i().getApplied(Setting::GAME_MODE)) {
        case Setting::GAME_MODE_HANSOU: return 2 * SEAT_NUM;
        case Setting::GAME_MODE_ISSOU: return 4 * SEAT_NUM;
        default: return SEAT_NUM;
    }
}

int seedOrClock(int seed) {
    return seed != 0 ? seed : static_cast<int>(Clock::i().milliseconds());
}

bool isWonByDealer(const Taku& taku) {
    return taku.mAgari && taku.mAgari->getIndex() == taku.dealer();
}

void reportChonbo(std::optional<AgariType> result) {
    constexpr std::pair<AgariType, std::string_view> CAUSES[] = {
        {AgariType::ChonboYakunashi, "役なしチョンボ。"},
        {AgariType::ChonboFuriten, "フリテンチョンボ。"},
        {AgariType::ChonboNotenRichi, "ノーテンリーチ。"},
    };
    for (const auto& [type, cause] : CAUSES) {
        if (result == type) debugMessage("チョンボ", cause, "チョンボ");
    }
}

}  // namespace

int MatchSim::initGame(int seed) {
    mGameMode = matchLength();
    mGameSeed = seedOrClock(seed);
    Rand::i().srand(mGameSeed);
    mTaku = {};
    mTaku.shufflePlayer();
    closeReactionList();
    mTonpuLog.writeGameStart(mTaku);
    return mGameSeed;
}

int MatchSim::initKyoku(int seed) {
    advanceKyoku();
    // The seed really used is stored, so restartKyoku can deal the same hand even when the seed
    // came from the clock.
    mYamaSeed = seedOrClock(seed);
    dealKyoku();
    return mYamaSeed;
}

int MatchSim::restartKyoku() {
    // A result means that kyokuEnd has banked the hand, so its change is taken back: 33000 after a
    // win of 8000 returns to 25000. A hand stopped midway has not touched mScore yet.
    if (mTaku.mAgariType) {
        for (Player& player : mTaku.mPlayers) player.mScore -= player.mKyokuScore;
    }
    mTaku.mRichiboNum = mRichiboNumAtDeal;
    dealKyoku();
    return mYamaSeed;
}

// Only another seat's win moves the deal on: the dealer stays after every draw and false win too.
void MatchSim::advanceKyoku() {
    if (mTaku.mAgari) mTaku.mRichiboNum = 0;
    // The result read here is that of the hand just ended, so this must run before dealKyoku. The
    // first hand also advances, having none to repeat. From hand 2 with one counter, a dealer's
    // win gives hand 2 with two counters; another seat's win gives hand 3 with none.
    if (!mTaku.hasKyoku() || (mTaku.mAgari && !isWonByDealer(mTaku))) {
        ++mTaku.mKyoku;
        mTaku.mTsumiboNum = 0;
    } else {
        ++mTaku.mTsumiboNum;
    }
}

void MatchSim::dealKyoku() {
    // Noted before a riichi of this hand can add a stick, since restartKyoku puts this count back.
    mRichiboNumAtDeal = mTaku.mRichiboNum;
    closeReactionList();
    Rand::i().srand(mYamaSeed);
    mTaku.initKyoku();
    mTaku.dealYama();
    mTonpuLog.writeKyokuStart(mTaku);
    mTaku.callAllAI(MSG::KyokuStart);
}

void MatchSim::doTsumo() {
    // An open kan sets this flag in call() and is still followed by a draw, after which the seat
    // moves as on a normal turn.
    mTaku.mIsAfterCall = false;
    const TileCode tile = mTaku.tsumo();
    record(mTaku.currentPlayer(), MoveLetter::Draw, tile);
}

Step MatchSim::afterAction() {
    switch (mTaku.getLastAction().mType) {
        case ActionType::TsumoAgari: return Step::KyokuEnd;
        case ActionType::Ankan: return Step::Draw;
        // An added kan lands here too, so that it can be robbed. If no seat has an option,
        // afterReaction runs at once and finds no reaction.
        default: createReactionList(); return isReactionOpen() ? Step::Reactions : afterReaction();
    }
}

Step MatchSim::afterReaction() {
    const Action* reaction = mTaku.getLastReaction();
    // With no answer, a seat that added to its pon keeps the turn and draws again; after a discard
    // the turn passes on.
    if (!reaction) return mTaku.getKakanHai() != NO_TILE ? Step::Draw : turnUpdate();
    switch (reaction->mType) {
        case ActionType::Ron: return Step::KyokuEnd;
        case ActionType::Minkan: return Step::Draw;
        // A pon or chi: call() has already moved the turn to the caller.
        default: return Step::DiscardAfterCall;
    }
}

Step MatchSim::turnUpdate() {
    if (mTaku.getRestTsumoNum() == 0) {
        ryukyoku(mTaku);
        return Step::KyokuEnd;
    }
    mTaku.mTurn = seatAfter(mTaku.mTurn);
    return Step::Draw;
}

void MatchSim::kyokuEnd() {
    mTonpuLog.writeKyokuEnd(mTaku);
    if (mIsLoading) return;
    for (Player& player : mTaku.mPlayers) player.mScore += player.mKyokuScore;
    reportChonbo(mTaku.mAgariType);
    updateKyokuScore(mTaku);
    mTonpuLog.printMFiles();
}

bool MatchSim::gameEnd() {
    const bool isDealtAgain = isWonByDealer(mTaku) || mTaku.mAgariType == AgariType::Ryukyoku;
    // With a length of 4 the last hand is mKyoku 3. At 2 play goes on regardless; at 3 it goes on
    // only after a dealer's win or a draw.
    if (mTaku.mKyoku < mGameMode - 1 || isDealtAgain) return false;
    mTaku.updateScore1000();
    mTonpuLog.writeGameEnd(mTaku);
    if (!mIsLoading) updateGameScore(mTaku);
    return true;
}

void MatchSim::record(const Player& player, MoveLetter letter, TileCode first, TileCode second) {
    mTonpuLog.writeLogHaifu(player.id(), letter, first, second);
}

}  // namespace tilvane
