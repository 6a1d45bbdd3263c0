/*
 * Plays a seat's moves out on tile views, which pass from the pool's stock to the hand or the
 * drawn slot and from there to a meld or a pond. `mTehai` and `mTsumo` never share a view: the
 * drawn tile stays apart until `mergeTsumo` puts it into the hand. A hand begins with
 * `kyokuReset`, then `setPlayerKyokuData`, then the `do` methods in the order of play. `mScore`
 * moves only through `updateKyokuScore`; a riichi changes just the points shown.
 */
#include "table/view/PlayerView.h"

#include <algorithm>

#include "base/DebugOutput.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

constexpr int RICHI_DEPOSIT = 1000;

}  // namespace

PlayerView::PlayerView(HaiPool& pool, const PlayerGameData& player)
    : mPool(pool),
      mId(player.id),
      mPlayerName(player.name),
      mScore(player.score),
      mInfo(emplaceChild<PlayerInfoView>()),
      mKawa(emplaceChild<KawaView>()),
      mRichi(emplaceChild<RichiView>()) {
    kyokuReset();
}

HaiViewPtr PlayerView::getChankanHai(TileCode hai) const {
    for (const auto& furo : mFuro) {
        if (auto added = furo->getChankanHai(hai)) return added;
    }
    return nullptr;
}

// Compares views, not kinds, so of two equal tiles the drawn one still gives the drawn discard. A
// null tile gives none.
std::optional<std::string> PlayerView::createSutehaiCode(const HaiViewPtr& hai) const {
    if (hai && hai == mTsumo) return moveToken(mId, MoveLetter::DiscardDrawn, hai->hai());
    if (std::ranges::count(mTehai, hai) > 0) return moveToken(mId, MoveLetter::Discard, hai->hai());
    return std::nullopt;
}

void PlayerView::kyokuReset() {
    setTurn(false);
    mKyokuScoreAfterKyokuEnd = 0;
    mTehai.clear();
    mTsumo.reset();
    // The melds are this seat's own, not the pool's, so they are taken off here.
    for (const auto& furo : mFuro) furo->removeFromParent();
    mFuro.clear();
    mKawa->reset();
    mInfo->setVisible(false);
    mRichi->setVisible(false);
}

// Expects a seat cleared by `kyokuReset`, since melds are added to those already there.
void PlayerView::setPlayerKyokuData(const PlayerKyokuData& data) {
    mKaze = data.kaze;
    mTehai = mPool.getHaiViews(data.tehai);
    for (const auto& hai : mTehai) holdHai(hai);
    if (data.tsumo != NO_TILE) doTsumo(data.tsumo);
    for (const FuroData& furo : data.furoDataList) restoreFuro(furo);
    layoutFuro();
    showPlayerViewInfo(mScore);
    showKawaView();
    // Comes after the label is filled: a riichi restored here shows the score less the deposit,
    // which `showPlayerViewInfo(mScore)` would overwrite.
    restoreKawa(data);
}

void PlayerView::restoreFuro(const FuroData& furo) {
    if (furo.type == FuroType::None) return;
    if (furo.type == FuroType::Chi) {
        // For a chi the record holds the lowest tile: the run is that code and the next two.
        addFuro(furo.type, SeatPos::KamiTya, mPool.getHaiViews(std::array{furo.hai, furo.hai + 1, furo.hai + 2}));
    } else {
        const std::vector<TileCode> set(isKan(furo.type) ? 4 : 3, furo.hai);
        addFuro(furo.type, relativePos(mId, playerIdOf(furo.hosoku)), mPool.getHaiViews(set));
    }
}

void PlayerView::restoreKawa(const PlayerKyokuData& data) {
    int index = 0;
    for (const auto& hai : mPool.getHaiViews(data.kawa)) {
        // The riichi goes before its tile, as it marks the next place: with index 2, two tiles are
        // in the pond and the third lies sideways.
        if (data.richiIndex == index++) doRichi();
        mKawa->addHai(hai);
    }
    // A call took the riichi tile, and the seat has not discarded since.
    if (data.richiIndex && !isRichi()) doRichi();
}

void PlayerView::setTurn(bool isTurn) {
    mIsTurn = isTurn;
    mInfo->setTurn(isTurn);
}

void PlayerView::showAllTehais() {
    for (const auto& hai : mTehai) hai->setFaceUp(true);
    if (mTsumo) mTsumo->setFaceUp(true);
}

void PlayerView::updateCardsOrder() {
    for (const auto& hai : mTehai) addChild(hai);
}

// Excluded kinds keep the shade they have; they are not cleared.
void PlayerView::setGrayHais(bool gray, std::span<const TileCode> excluded, bool withTsumo) {
    const auto apply = [&](HaiView& hai) {
        if (std::ranges::count(excluded, hai.hai()) == 0) hai.setGray(gray);
    };
    for (const auto& hai : mTehai) apply(*hai);
    if (withTsumo && mTsumo) apply(*mTsumo);
}

void PlayerView::updateKyokuScore(int change) {
    // Adds on every call, so it may run only once for each hand.
    mScore += change;
    restoreKyokuScore(change);
}

void PlayerView::restoreKyokuScore(int change) {
    mKyokuScoreAfterKyokuEnd = change;
    showPlayerViewInfo(mScore);
}

// When the stock has no such tile, nothing changes.
void PlayerView::doTsumo(TileCode hai) {
    HaiViewPtr drawn = mPool.getHaiView(hai);
    if (!drawn) return;
    if (mTsumo) debugLine("tsumo is not null.");
    mTsumo = std::move(drawn);
    holdHai(mTsumo);
    layoutFuro();
}

void PlayerView::doSutehai(const ActionData& move) {
    const TileCode tile = move.hais.empty() ? NO_TILE : move.hais.front();
    const bool isDrawn = move.code == MoveLetter::DiscardDrawn;
    // A drawn discard must match the drawn tile's kind. A move without tiles finds none, and the
    // seat stays as it was.
    const HaiViewPtr hai = isDrawn ? takeTsumo(tile) : takeFromTehai(tile);
    if (!hai) {
        debugLine("PlayerView", "cannot discard", move.tonpuStr);
        return;
    }
    // After a discard from the hand the drawn tile moves in and the row closes up; a drawn discard
    // leaves the hand as it stood.
    if (!isDrawn) {
        mergeTsumo();
        layoutTehai();
    }
    mKawa->addHai(hai);
    SoundManager::i().play(sounds::TILE);
}

// Must run before the riichi discard, whose place it marks. A score of 25000 shows as 24000 while
// `mScore` stays.
void PlayerView::doRichi() {
    mRichi->setVisible(true);
    mKawa->setRichiIndexNextHai();
    showPlayerViewInfo(mScore - RICHI_DEPOSIT);
}

void PlayerView::doKanAction(TileCode hai) {
    // The fourth tile may be the drawn one, so it has to be in the hand before the search there.
    mergeTsumo();
    const auto pon = std::ranges::find_if(mFuro, [&](const auto& furo) {
        return furo->isMatch(FuroType::Pon, std::array{hai, hai, hai});
    });
    // Without a pon of that tile it is a concealed kan of four from the hand; with one, a single
    // tile joins that pon.
    if (pon == mFuro.end()) {
        addFuro(FuroType::Ankan, SeatPos::JiTya, takeFromTehai(std::array{hai, hai, hai, hai}));
    } else if (const auto added = takeFromTehai(hai)) {
        (*pon)->addKakanHai(added);
    }
    layoutFuro();
}

void PlayerView::doPon(PlayerView& discarder) {
    callSet(FuroType::Pon, 2, discarder);
}

void PlayerView::doMinKan(PlayerView& discarder) {
    callSet(FuroType::Minkan, 3, discarder);
}

// The discard is taken first because its kind tells which tiles leave the hand: two for a pon,
// three for a kan. An empty pond ends the call with the hand untouched.
void PlayerView::callSet(FuroType type, std::size_t fromHand, PlayerView& discarder) {
    const HaiViewPtr called = discarder.removeLastHaiFromKawa();
    if (!called) return;
    HaiViews hais = takeFromTehai(std::vector<TileCode>(fromHand, called->hai()));
    hais.push_back(called);
    addFuro(type, relativePos(mId, discarder.id()), hais);
    layoutFuro();
}

void PlayerView::doChi(std::span<const TileCode> fromHand, PlayerView& discarder) {
    const HaiViewPtr called = discarder.removeLastHaiFromKawa();
    if (!called) return;
    HaiViews hais = takeFromTehai(fromHand);
    hais.push_back(called);
    // The called tile was put last; sorting sets it into its place in the run.
    sortHais(hais);
    addFuro(FuroType::Chi, relativePos(mId, discarder.id()), hais);
    layoutFuro();
}

void PlayerView::addFuro(FuroType type, SeatPos from, const HaiViews& hais) {
    if (!hais.empty()) mFuro.push_back(emplaceChild<FuroView>(type, from, hais));
}

void PlayerView::holdHai(const HaiViewPtr& hai) {
    // Other seats' tiles stay face down until `showAllTehais`.
    hai->setFaceUp(isHumanType());
    addChild(hai);
}

HaiViewPtr PlayerView::takeTsumo(TileCode hai) {
    return mTsumo && mTsumo->hai() == hai ? std::exchange(mTsumo, nullptr) : nullptr;
}

HaiViewPtr PlayerView::takeFromTehai(TileCode hai) {
    return mPool.getHaiView(hai, &mTehai);
}

// Stops at the first tile the hand lacks and returns those before it, which have then left the
// hand.
HaiViews PlayerView::takeFromTehai(std::span<const TileCode> hais) {
    HaiViews taken;
    for (const TileCode hai : hais) {
        HaiViewPtr view = takeFromTehai(hai);
        if (!view) {
            debugLine("PlayerView", "does not hold", getTonpuHai(hai));
            break;
        }
        taken.push_back(std::move(view));
    }
    return taken;
}

// Sorts even without a drawn tile. It moves nothing on screen, so callers lay the seat out
// afterwards.
void PlayerView::mergeTsumo() {
    if (mTsumo) mTehai.push_back(std::exchange(mTsumo, nullptr));
    sortHais(mTehai);
}

}  // namespace tilvane
