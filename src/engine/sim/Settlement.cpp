/*
 * Books the end of a hand as changes to each seat's `mKyokuScore` and records in `mAgariType` how
 * it ended. A win passes the furiten test and the valuation before anything is paid, and failing
 * either turns it into a false win. Points move between seats in equal and opposite amounts,
 * except for the sticks, which the winner takes from the table. The totals in `mScore` are not
 * touched here.
 */
#include "engine/sim/Settlement.h"

#include <algorithm>

#include "engine/sim/Taku.h"
#include "engine/sim/Tenpai.h"

namespace tilvane {
namespace {

constexpr int HONBA_PER_PAYER = 100;
constexpr int NOTEN_PAYMENT = 3000;
constexpr int CHONBO_DEALER_SHARE = 4000;
constexpr int CHONBO_SHARE = 2000;

// Rounds up to a full hundred: 250 becomes 349 / 100 * 100 = 300, while 300 stays 300.
constexpr int calc100kiriage(int value) {
    return (value + 99) / 100 * 100;
}

void pay(Player& payer, Player& payee, int points) {
    payer.mKyokuScore -= points;
    payee.mKyokuScore += points;
}

// The three others pay the seat: the dealer's share where the dealer is on either side.
void calcScoreOnTsumo(Taku& taku, int index, int dealerShare, int share) {
    for (Player& other : taku.mPlayers) {
        if (other.mIndex == index) continue;
        const bool withDealer = index == taku.dealer() || other.mIndex == taku.dealer();
        pay(other, taku.mPlayers[index], withDealer ? dealerShare : share);
    }
}

void payWin(Taku& taku, int index, int value, bool isRon) {
    Player& winner = taku.mPlayers[index];
    // The sticks stay counted on the table until the next hand is dealt.
    winner.mKyokuScore += taku.mRichiboNum * RICHI_STICK;

    const int honba = taku.mTsumiboNum * HONBA_PER_PAYER;
    if (isRon) {
        // The seat to move pays alone, as the tile was its discard or the one it added to a pon.
        // It also covers the counters for all three, 300 points each.
        pay(taku.currentPlayer(), winner, value + 3 * honba);
    } else {
        // A win worth 1000 by another seat than the dealer, with one counter, costs the dealer 500
        // + 100 = 600 and the others 300 + 100 = 400 each, as 250 is rounded up. When the dealer
        // wins, all three pay the dealer's share.
        const int dealerShare = index == taku.dealer() ? value / 3 : value / 2;
        calcScoreOnTsumo(taku, index, calc100kiriage(dealerShare) + honba, calc100kiriage(value / 4) + honba);
    }
}

}  // namespace

void agari(Taku& taku, int index, bool isRon) {
    Player& winner = taku.mPlayers[index];
    TileCode tile = winner.mTsumo;
    if (isRon) {
        taku.mChankan = taku.getKakanHai();
        tile = taku.mChankan != NO_TILE ? taku.mChankan : taku.getLastSutehai();
        // The offer noted the robbed tile in case the seat let it pass, which it has not.
        std::erase(winner.mChankanList, taku.mChankan);
        if (winner.isFuriten()) return chonbo(taku, index, AgariType::ChonboFuriten);
    }
    // On either path to a false win `mAgari` is left empty, which keeps the hand out of the win
    // statistics.
    taku.mAgari = Agari::calc(taku, index, tile, isRon);
    if (!taku.mAgari) return chonbo(taku, index, AgariType::ChonboYakunashi);
    taku.mAgariType = isRon ? AgariType::Ron : AgariType::Tsumo;
    payWin(taku, index, taku.mAgari->score(), isRon);
}

void chonbo(Taku& taku, int index, AgariType chonboType) {
    taku.mAgariType = chonboType;
    // Negative shares turn the payments round. A dealer loses 3 * 4000 = 12000; another seat loses
    // 4000 to the dealer and 2000 to each of the other two, 8000 in all.
    calcScoreOnTsumo(taku, index, -CHONBO_DEALER_SHARE, -CHONBO_SHARE);
}

void ryukyoku(Taku& taku) {
    // Set before the loop, since `chonbo` overwrites it and the test below relies on that: a
    // riichi without a ready hand cancels the usual payments.
    taku.mAgariType = AgariType::Ryukyoku;
    std::array<bool, SEAT_NUM> isTenpai{};
    for (const Player& player : taku.mPlayers) {
        isTenpai[player.mIndex] = Tenpai::isTenpai(player.mTehai);
        if (player.isRichi() && !isTenpai[player.mIndex]) chonbo(taku, player.mIndex, AgariType::ChonboNotenRichi);
    }
    const int tenpaiNum = static_cast<int>(std::ranges::count(isTenpai, true));
    // With nobody or everybody ready, the sums below would take 750 from each seat or give each
    // 750.
    if (taku.mAgariType != AgariType::Ryukyoku || tenpaiNum == 0 || tenpaiNum == SEAT_NUM) return;
    for (Player& player : taku.mPlayers) {
        // One ready seat gets 3000 and the others pay 1000 each; two get 1500 from two paying
        // 1500; three get 1000 each from one paying 3000.
        player.mKyokuScore +=
            isTenpai[player.mIndex] ? NOTEN_PAYMENT / tenpaiNum : -NOTEN_PAYMENT / (SEAT_NUM - tenpaiNum);
    }
}

}  // namespace tilvane
