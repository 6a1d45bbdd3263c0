/*
 * Keeps a seat's tiles consistent from deal to deal and answers the questions about melds and
 * furiten that decide its options.
 */
#include "engine/sim/Player.h"

#include <algorithm>

#include "engine/sim/Tenpai.h"

namespace tilvane {

void Player::kyokuReset() {
    mKyokuScore = 0;
    mTehai = {};
    mTsumo = NO_TILE;
    mKawa.clear();
    mFuros.clear();
    mRichiIndex.reset();
    mIsIppatsu = false;
    mIsRinsyan = false;
    mChankanList.clear();
    mAction = {};
}

void Player::giveUp(TileCode tile, int count) {
    // The drawn tile is merged first so that it stays when another is played: draw a 5, discard a
    // 3, and the 5 is in mTehai. Clearing mTsumo then keeps it from being counted twice.
    mTehai = without(tehaiWithTsumo(), tile, count);
    mTsumo = NO_TILE;
}

bool Player::isMenzen() const {
    return std::ranges::all_of(mFuros, [](const Furo& furo) { return furo.mType == FuroType::Ankan; });
}

bool Player::hasPon(TileCode tile) const {
    return std::ranges::any_of(mFuros,
                               [tile](const Furo& furo) { return furo.mType == FuroType::Pon && furo.mHai == tile; });
}

bool Player::isFuriten(const std::vector<TileCode>& machi) const {
    return std::ranges::any_of(machi, [this](TileCode wait) {
        return std::ranges::count(mKawa, wait, &Sutehai::tile) > 0 || std::ranges::count(mChankanList, wait) > 0;
    });
}

bool Player::isFuriten() const {
    return isFuriten(Tenpai::getMachi(mTehai));
}

}  // namespace tilvane
