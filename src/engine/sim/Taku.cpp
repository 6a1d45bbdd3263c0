/*
 * Keeps the state of the table and answers questions about it for the settlement, the statistics
 * and the AI. The wall is one array read from two places: replacement tiles from its front and
 * ordinary draws from `LIVE_SLOT` on. Seats and wall are both shuffled with the shared `Rand`, so
 * the order of those calls decides what a seed produces. Between hands `initKyoku` must come
 * before `dealYama`, which reads the new wall.
 */
#include "engine/sim/Taku.h"

#include <algorithm>

#include "engine/sim/Rand.h"

namespace tilvane {
namespace {

constexpr int TEHAI_NUM = 13;
constexpr int RETURN_SCORE = 30000;
constexpr std::array<int, SEAT_NUM> UMA = {10, 5, -5, -10};
// What the four seats together lack against the return score, in thousands; it goes to first
// place.
constexpr int OKA = (RETURN_SCORE - START_SCORE) / 1000 * SEAT_NUM;

// Not Fisher-Yates, and it must stay so: a saved match is dealt again from its seed.
template <class T, std::size_t SIZE>
void shuffle(std::array<T, SIZE>& items) {
    Rand& rand = Rand::i();
    for (T& item : items) {
        // An index is drawn even when the item would swap with itself, so a shuffle asks `Rand`
        // for exactly SIZE of them.
        T& other = items[rand.index(SIZE)];
        if (&other != &item) std::swap(item, other);
    }
}

constexpr TileCode doraOf(TileCode indicator) {
    // Honour codes lie two apart. The third dragon has offset 4, and (4 + 2) % 6 leads back to the
    // first; the fourth wind has offset 6, and (6 + 2) % 8 does the same. Dragons go first because
    // `isHonour` holds for them too. In a suit, 9 leads to 1: 19 gives 11.
    if (isDragon(indicator)) return TILE_WHITE + (indicator - TILE_WHITE + 2) % 6;
    if (isHonour(indicator)) return TILE_EAST + (indicator - TILE_EAST + 2) % 8;
    return tileRank(indicator) == 9 ? indicator - 8 : indicator + 1;
}

Taku::Ranking rankBy(const std::array<Player, SEAT_NUM>& players, int Player::*points) {
    Taku::Ranking seats = {0, 1, 2, 3};
    // Negated points put the highest first, and the seat number settles ties, so the result does
    // not depend on how the sort treats equals.
    std::ranges::sort(seats, {}, [&](int seat) { return std::pair(-(players[seat].*points), seat); });
    return seats;
}

}  // namespace

Taku::Taku() {
    for (int seat = 0; seat < SEAT_NUM; ++seat) {
        mPlayers[seat].mName = PLAYER_NAMES[seat];
        mPlayers[seat].mIndex = seat;
    }
    mPlayers.front().mType = PlayerType::Human;
}

void Taku::shufflePlayer() {
    shuffle(mPlayers);
    // Whole players change places, with their names, types and AIs. Code here and in the
    // settlement uses `mIndex` as a position in `mPlayers`, so the two must agree again.
    for (int seat = 0; seat < SEAT_NUM; ++seat) mPlayers[seat].mIndex = seat;
}

void Taku::initKyoku() {
    for (Player& player : mPlayers) player.kyokuReset();
    // `mKyoku` must be set by now: with `NO_KYOKU` the dealer would be seat -1.
    mTurn = dealer();
    mLastReactionPlayer.reset();
    mAgariType.reset();
    mAgari.reset();
    mChankan = NO_TILE;
    // The wall goes back to its fixed order before the shuffle, so the result depends on the
    // random sequence alone and not on the last hand's wall.
    createYama();
    shuffle(mYama);
}

void Taku::createYama() {
    for (int slot = 0; slot < HAI_NUM; ++slot) mYama[slot] = HAI[slot % HAI.size()];
    mTsumoIdx = LIVE_SLOT;
    mRinsyanNum = 0;
}

void Taku::dealYama() {
    for (Player& player : mPlayers) {
        // Each seat takes 13 tiles in a row, starting from seat 0 whoever deals. This moves
        // `mTsumoIdx` from 14 to 66.
        for (int count = 0; count < TEHAI_NUM; ++count) ++player.mTehai[mYama[mTsumoIdx++]];
    }
}

TileCode Taku::tsumo() {
    Player& player = currentPlayer();
    player.mTsumo = mYama[player.mIsRinsyan ? mRinsyanNum++ : mTsumoIdx++];
    return player.mTsumo;
}

int Taku::getRestTsumoNum() const {
    return std::max(0, HAI_NUM - mRinsyanNum - mTsumoIdx);
}

int Taku::getKanNum() const {
    int kans = 0;
    for (const Player& player : mPlayers) kans += std::ranges::count_if(player.mFuros, isKan, &Furo::mType);
    return kans;
}

TileCode Taku::getDora(int index) const {
    return doraOf(mYama[DORA_SLOT + index]);
}

TileCode Taku::getUraDora(int index) const {
    return doraOf(mYama[URA_DORA_SLOT + index]);
}

// The pointer leads to a seat of `mPlayers`, where `shufflePlayer` may put somebody else.
const Player* Taku::getPlayerByName(std::string_view name) const {
    const auto* found = std::ranges::find(mPlayers, name, &Player::mName);
    return found == mPlayers.end() ? nullptr : found;
}

TileCode Taku::getLastSutehai() const {
    const auto& kawa = currentPlayer().mKawa;
    return kawa.empty() ? NO_TILE : kawa.back().tile;
}

const Action* Taku::getLastReaction() const {
    // This is the seat's current action, so it changes as soon as that seat acts again.
    return mLastReactionPlayer ? &mPlayers[*mLastReactionPlayer].mAction : nullptr;
}

TileCode Taku::getKakanHai() const {
    const Action& action = getLastAction();
    return action.mType == ActionType::Kakan ? action.mHosoku : NO_TILE;
}

Taku::Ranking Taku::getPlayerSortByScore() const {
    return rankBy(mPlayers, &Player::mScore);
}

Taku::Ranking Taku::getPlayerSortByKyokuScore() const {
    return rankBy(mPlayers, &Player::mKyokuScore);
}

int Taku::getPlayerRank(const Player& player) const {
    const Ranking ranking = getPlayerSortByScore();
    return static_cast<int>(std::ranges::find(ranking, player.mIndex) - ranking.begin()) + 1;
}

void Taku::updateScore1000() {
    const Ranking ranking = getPlayerSortByScore();
    for (int place = 0; place < SEAT_NUM; ++place) {
        Player& player = mPlayers[ranking[place]];
        // The division drops the remainder towards zero: second place with 28900 gets -1100 / 1000
        // = -1, plus 5, which makes 4.
        player.mScore1000 = (player.mScore - RETURN_SCORE) / 1000 + UMA[place] + (place == 0 ? OKA : 0);
    }
}

void Taku::callAllAI(MSG message) {
    // The human's seat is called as well, and its `mAction` is written like the others.
    for (Player& player : mPlayers) player.mSampleAI.AIAction(message, player.mIndex, *this);
}

}  // namespace tilvane
