#include "table/view/PlayerViewManager.h"

#include <algorithm>

#include "shell/Common.h"

namespace tilvane {
namespace {

constexpr double SELECT_ANIMATION_TIME = 0.1;

struct SeatPlace {
    Point at;  // In fractions of the game area.
    double scale;
    double degrees;
};

// Bottom, right, top, left.
constexpr std::array<SeatPlace, SEAT_NUM> SEAT_PLACES = {{
    {{0.5, 0.8}, 1, 0},
    {{0.95, 0.42}, 0.7, -90},
    {{0.5, 0.12}, 0.7, 180},
    {{0.05, 0.42}, 0.7, 90},
}};

int changeOf(const PlayerView& seat, std::span<const ScoreData> changes) {
    const auto found = std::ranges::find(changes, seat.playerName(), &ScoreData::name);
    return found == changes.end() ? 0 : found->kyokuScore;
}

// A tile answers to a box twice its height, which a finger finds more easily.
bool isTapped(const HaiViewPtr& hai, Point global) {
    if (!hai || hai->isGray()) return false;
    const Rect box = hai->localBounds();
    return box.inflated(0, box.height / 2).contains(hai->globalToLocal(global));
}

}  // namespace

PlayerViewManager::PlayerViewManager(GameLayer& layer, HaiPool& pool, TimeLineCustom& timeline)
    : mLayer(layer), mPool(pool), mTimeline(timeline) {}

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
    if (index >= mPlayers.size()) return std::nullopt;
    return mPlayers[index]->id();
}

PlayerView* PlayerViewManager::getPlayerByName(std::string_view name) const {
    const auto found = std::ranges::find(mPlayers, name, &PlayerView::playerName);
    return found == mPlayers.end() ? nullptr : found->get();
}

void PlayerViewManager::reset() {
    mCurrentPlayerView = nullptr;
    for (const auto& seat : mPlayers) seat->removeFromParent();
    mPlayers.clear();
}

void PlayerViewManager::createPlayers(std::span<const PlayerGameData> players) {
    if (players.empty()) return;
    reset();
    for (const PlayerGameData& player : players) mPlayers.push_back(std::make_shared<PlayerView>(mPool, player));
    std::rotate(mPlayers.begin(), std::ranges::find_if(mPlayers, &PlayerView::isHumanType), mPlayers.end());
    for (const auto& seat : mPlayers) mLayer.addChild(seat);
    recalcLayout();
}

// Two players would sit face to face.
void PlayerViewManager::recalcLayout() {
    for (std::size_t i = 0; i < mPlayers.size(); ++i) {
        const SeatPlace& place = SEAT_PLACES[i * SEAT_PLACES.size() / mPlayers.size()];
        mPlayers[i]->setPosition(mLayer.at(place.at.x, place.at.y));
        mPlayers[i]->setScale(place.scale);
        mPlayers[i]->setRotation(Common::toRadians(place.degrees));
    }
}

void PlayerViewManager::kyokuReset() {
    mCurrentPlayerView = nullptr;
    for (const auto& seat : mPlayers) seat->kyokuReset();
}

void PlayerViewManager::setPlayerKyokuDataList(std::span<const PlayerKyokuData> list) {
    for (const PlayerKyokuData& data : list) {
        if (PlayerView* seat = getPlayerById(data.id)) seat->setPlayerKyokuData(data);
    }
}

void PlayerViewManager::setTurn(int id) {
    if (PlayerView* seat = getPlayerById(id)) mCurrentPlayerView = seat;
    for (const auto& seat : mPlayers) seat->setTurn(seat->id() == id);
}

void PlayerViewManager::doTsumo(TileCode hai) {
    if (mCurrentPlayerView) mCurrentPlayerView->doTsumo(hai);
}

void PlayerViewManager::doAction(const ActionData& move) {
    PlayerView* seat = mCurrentPlayerView;
    if (!seat || seat->id() != move.id) return;
    switch (move.code) {
        case MoveLetter::Discard:
        case MoveLetter::DiscardDrawn: seat->doSutehai(move); break;
        case MoveLetter::Richi: seat->doRichi(); break;
        case MoveLetter::Kan:
            if (!move.hais.empty()) seat->doKanAction(move.hais.front());
            break;
        default: break;
    }
}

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

HaiViewPtr PlayerViewManager::getClaimableHai(TileCode chankanHai) const {
    if (!mCurrentPlayerView) return nullptr;
    return chankanHai == NO_TILE ? mCurrentPlayerView->getLastSutehai() : mCurrentPlayerView->getChankanHai(chankanHai);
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
        rows.push_back(
            {.name = seat->playerName(), .kaze = seat->kaze(), .kyokuScore = seat->kyokuScoreAfterKyokuEnd()});
    }
    return rows;
}

void PlayerViewManager::resetScore() {
    for (const auto& seat : mPlayers) {
        seat->updateKyokuScore(-seat->kyokuScoreAfterKyokuEnd());
        seat->restoreKyokuScore(0);
    }
}

GameEndData PlayerViewManager::createGameEndData(GameEndData data) const {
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
    if (!human || human->globalToLocal(global).y > 1.5 * human->localBounds().bottom()) return nullptr;
    if (isTapped(human->getTsumo(), global)) return human->getTsumo();
    const HaiViews& hand = human->getTehai();
    const auto found = std::find_if(hand.rbegin(), hand.rend(), [&](const auto& hai) { return isTapped(hai, global); });
    return found == hand.rend() ? nullptr : *found;
}

void PlayerViewManager::selectHaiAnimation(HaiView& hai) {
    moveHaiAnimation(hai, -PlayerView::RAISE * hai.height());
}

void PlayerViewManager::unSelectHaiAnimation(HaiView& hai) {
    moveHaiAnimation(hai, 0);
}

void PlayerViewManager::moveHaiAnimation(HaiView& hai, double y) {
    mTimeline.reInit();
    mTimeline.insert(hai.getMoveTimeline(HaiAnimationParam::to(hai, {hai.x(), y}), SELECT_ANIMATION_TIME));
    mTimeline.startT();
}

void PlayerViewManager::setGrayHais(bool gray, std::span<const TileCode> excluded, bool withTsumo) {
    if (mCurrentPlayerView && mCurrentPlayerView->isHumanType()) {
        mCurrentPlayerView->setGrayHais(gray, excluded, withTsumo);
    }
}

}  // namespace tilvane
