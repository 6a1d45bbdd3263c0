/*
 * Builds the seats from the player records, keeps them in one list, and hands each record or move
 * to the seat it concerns. setTurn picks the current seat, and draws, actions, reactions and the
 * last discard go through that seat, so it has to come before them. The pointer to the current
 * seat does not own it and is cleared when the list is emptied. Score rows are matched to seats by
 * player name, moves and hand records by id.
 */
#include "table/view/PlayerViewManager.h"

#include <algorithm>

namespace tilvane {
namespace {

int changeOf(const PlayerView& seat, std::span<const ScoreData> changes) {
    const auto found = std::ranges::find(changes, seat.playerName(), &ScoreData::name);
    return found == changes.end() ? 0 : found->kyokuScore;
}

// A tile answers to a box twice its height, which a finger finds more easily.
bool isTapped(const HaiViewPtr& hai, Point global) {
    // The point is tested in the tile's own coordinates, so the scale and turn of the seat around
    // it do not matter. Half a height is added above and below, which makes the box twice as high.
    if (!hai || hai->isGray()) return false;
    const Rect box = hai->localBounds();
    return box.inflated(0, box.height / 2).contains(hai->globalToLocal(global));
}

}  // namespace

PlayerViewManager::PlayerViewManager(GameLayer& layer, HaiPool& pool, TimeLineCustom& timeline)
    : mLayer(layer), mPool(pool), mTimeline(timeline) {}

std::optional<int> PlayerViewManager::getCurrentTurnId() const {
    return mCurrentPlayerView ? std::optional(mCurrentPlayerView->id()) : std::nullopt;
}

PlayerView* PlayerViewManager::getPlayerById(int id) const {
    const auto index = getPlayerIdxById(id);
    return index ? mPlayers[*index].get() : nullptr;
}

std::optional<std::size_t> PlayerViewManager::getPlayerIdxById(int id) const {
    const auto found = std::ranges::find(mPlayers, id, &PlayerView::id);
    if (found == mPlayers.end()) return std::nullopt;
    return found - mPlayers.begin();
}

std::optional<int> PlayerViewManager::getPlayerIdByIdx(std::size_t index) const {
    if (index >= getPlayersNum()) return std::nullopt;
    return mPlayers[index]->id();
}

PlayerView* PlayerViewManager::getPlayerByName(std::string_view name) const {
    const auto found = std::ranges::find(mPlayers, name, &PlayerView::playerName);
    return found == mPlayers.end() ? nullptr : found->get();
}

void PlayerViewManager::reset() {
    // Cleared before the seats are released, as it would otherwise point at a seat that may be
    // gone.
    mCurrentPlayerView = nullptr;
    for (const auto& seat : mPlayers) seat->removeFromParent();
    mPlayers.clear();
}

void PlayerViewManager::createPlayers(std::span<const PlayerGameData> players) {
    // An empty list leaves the present seats on the table.
    if (players.empty()) return;
    reset();
    for (const PlayerGameData& player : players) mPlayers.push_back(std::make_shared<PlayerView>(mPool, player));
    // Brings the human to the front and keeps the turn order: with the human third of four, 0 1 2
    // 3 becomes 2 3 0 1. Without a human the search gives the end, and the order stays as it was.
    std::rotate(mPlayers.begin(), std::ranges::find_if(mPlayers, &PlayerView::isHumanType), mPlayers.end());
    for (const auto& seat : mPlayers) mLayer.addChild(seat);
    recalcLayout();
}

void PlayerViewManager::kyokuReset() {
    // The seats themselves stay. With no current seat, draws and moves are ignored until the next
    // setTurn.
    mCurrentPlayerView = nullptr;
    for (const auto& seat : mPlayers) seat->kyokuReset();
}

void PlayerViewManager::setPlayerKyokuDataList(std::span<const PlayerKyokuData> list) {
    for (const PlayerKyokuData& data : list) {
        if (PlayerView* seat = getPlayerById(data.id)) seat->setPlayerKyokuData(data);
    }
}

void PlayerViewManager::setTurn(int id) {
    // An id without a seat keeps the current seat, while the loop below takes the turn mark off
    // every seat.
    if (PlayerView* seat = getPlayerById(id)) mCurrentPlayerView = seat;
    for (const auto& seat : mPlayers) seat->setTurn(seat->id() == id);
}

void PlayerViewManager::doTsumo(TileCode hai) {
    if (mCurrentPlayerView) mCurrentPlayerView->doTsumo(hai);
}

void PlayerViewManager::doAction(const ActionData& move) {
    // An empty optional differs from every id, so this one test turns away a move out of turn as
    // well as a move when there is no current seat. Past it the pointer is not null.
    if (getCurrentTurnId() != move.id) return;
    PlayerView* seat = mCurrentPlayerView;
    switch (move.code) {
        case MoveLetter::Discard:
        case MoveLetter::DiscardDrawn: seat->doSutehai(move); break;
        case MoveLetter::Richi: seat->doRichi(); break;
        case MoveLetter::Kan:
            // The first tile tells which kan is meant; front() may not be called on an empty list.
            if (!move.hais.empty()) seat->doKanAction(move.hais.front());
            break;
        default: break;
    }
}

// The claimed tile comes from the current seat, so the turn must still be with the seat that
// discarded. It passes to the claimer only by a later setTurn.
void PlayerViewManager::doReaction(const ActionData& move) {
    PlayerView* seat = getPlayerById(move.id);
    if (!seat || !mCurrentPlayerView) return;
    switch (move.code) {
        case MoveLetter::Pon: seat->doPon(*mCurrentPlayerView); break;
        case MoveLetter::Chi: seat->doChi(move.hais, *mCurrentPlayerView); break;
        case MoveLetter::Kan: seat->doMinKan(*mCurrentPlayerView); break;
        default: break;
    }
}

void PlayerViewManager::showAllTehais() {
    for (const auto& seat : mPlayers) seat->showAllTehais();
}

HaiViewPtr PlayerViewManager::getLastSutehai() const {
    return mCurrentPlayerView ? mCurrentPlayerView->getLastSutehai() : nullptr;
}

HaiViewPtr PlayerViewManager::getClaimableHai(TileCode chankanHai) const {
    if (chankanHai == NO_TILE) return getLastSutehai();
    return mCurrentPlayerView ? mCurrentPlayerView->getChankanHai(chankanHai) : nullptr;
}

void PlayerViewManager::updateKyokuScoreDataList(std::span<const ScoreData> changes) {
    for (const auto& seat : mPlayers) seat->updateKyokuScore(changeOf(*seat, changes));
}

void PlayerViewManager::restoreKyokuScoreDataList(std::span<const ScoreData> changes) {
    for (const auto& seat : mPlayers) seat->restoreKyokuScore(changeOf(*seat, changes));
}

std::vector<ScoreData> PlayerViewManager::createKyokuScoreDataList() const {
    std::vector<ScoreData> rows;
    rows.reserve(mPlayers.size());
    for (const auto& seat : mPlayers) {
        // The rows come in seat order, the human's first. The total score is not set here;
        // createGameEndData fills it in for the end of the game.
        rows.push_back(
            {.name = seat->playerName(), .kaze = seat->kaze(), .kyokuScore = seat->kyokuScoreAfterKyokuEnd()});
    }
    return rows;
}

void PlayerViewManager::resetScore() {
    for (const auto& seat : mPlayers) {
        // The change is read from the seat and handed back with its sign turned, so 3900 becomes
        // -3900. This comes before the change is set to 0, as the amount is needed first.
        seat->updateKyokuScore(-seat->kyokuScoreAfterKyokuEnd());
        seat->restoreKyokuScore(0);
    }
}

GameEndData PlayerViewManager::createGameEndData(GameEndData data) const {
    // The rows keep the order they arrive in, so youIdx is a place in that list and not in
    // mPlayers. A row whose name has no seat stays as it came.
    for (int i = 0; i < std::ssize(data.scoreDataList); ++i) {
        ScoreData& row = data.scoreDataList[i];
        const PlayerView* seat = getPlayerByName(row.name);
        if (!seat) continue;
        row.kaze = seat->kaze();
        row.score = seat->score();
        if (seat->isHumanType()) data.youIdx = i;
    }
    return data;
}

HaiViewPtr PlayerViewManager::getMouseDownHai(Point global) const {
    const PlayerView* human = getHumanPlayer();
    // Points too far below the hand are dropped before a tile is asked, which limits the enlarged
    // tap boxes on that side. The limit is 1.5 times the seat's own bottom edge, measured from its
    // origin.
    if (!human || human->globalToLocal(global).y > 1.5 * human->localBounds().bottom()) return nullptr;
    if (isTapped(human->getTsumo(), global)) return human->getTsumo();
    const HaiViews& hand = human->getTehai();
    // Searched from the last tile back, so where two boxes hold the same point the later tile
    // wins.
    const auto found = std::find_if(hand.rbegin(), hand.rend(), [&](const auto& hai) { return isTapped(hai, global); });
    return found == hand.rend() ? nullptr : *found;
}

void PlayerViewManager::selectHaiAnimation(HaiView& hai, double seconds, double delay) {
    // The height is counted from the hand's base line at 0 and not from where the tile is now, so
    // selecting a raised tile does not lift it further.
    moveHaiAnimation(hai, {hai.x(), -PlayerView::RAISE * hai.height()}, seconds, delay);
}

void PlayerViewManager::unSelectHaiAnimation(HaiView& hai, double seconds, double delay) {
    moveHaiAnimation(hai, {hai.x(), 0}, seconds, delay);
}

void PlayerViewManager::moveHaiAnimation(HaiView& hai, Point to, double seconds, double delay) {
    // All these moves share one timeline, so it is set up anew before the move goes in, and
    // started only when the move is there.
    mTimeline.reInit();
    mTimeline.insert(hai.getMoveTimelineFromHaiAnimationParam(HaiAnimationParam::to(hai, to), seconds, delay));
    mTimeline.startT();
}

void PlayerViewManager::setGrayHais(bool gray, std::span<const TileCode> excluded, bool withTsumo) {
    if (mCurrentPlayerView && mCurrentPlayerView->isHumanType()) {
        mCurrentPlayerView->setGrayHais(gray, excluded, withTsumo);
    }
}

}  // namespace tilvane
