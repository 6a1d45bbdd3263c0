#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/record/GameEndData.h"
#include "table/view/PlayerViewLayout.h"

namespace tilvane {

// The table's one door to its seats. It keeps them in turn order with the human first, places them around the table,
// and routes each record and move to the right one. The table scene owns it.
class PlayerViewManager {
public:
    static constexpr double SELECT_ANIMATION_TIME = 0.1;

    // A tile is raised and lowered on `timeline`.
    PlayerViewManager(GameLayer& layer, HaiPool& pool, TimeLineCustom& timeline);

    const PlayerViewLayout::Seats& getPlayers() const { return mPlayers; }
    std::size_t getPlayersNum() const { return mPlayers.size(); }
    std::optional<int> getCurrentTurnId() const;

    // Each lookup gives null when there is no such seat.
    PlayerView* getHumanPlayer() const { return mPlayers.empty() ? nullptr : mPlayers.front().get(); }
    PlayerView* getCurrentPlayerView() const { return mCurrentPlayerView; }
    PlayerView* getPlayerById(int id) const;
    PlayerView* getPlayerByName(std::string_view name) const;

    // Between a player id and a place in `getPlayers`.
    std::optional<std::size_t> getPlayerIdxById(int id) const;
    std::optional<int> getPlayerIdByIdx(std::size_t index) const;

    // Takes the seats off the table.
    void reset();
    void createPlayers(std::span<const PlayerGameData> players);
    void recalcLayout() { mLayout.recalcLayout(); }

    void kyokuReset();
    void setPlayerKyokuDataList(std::span<const PlayerKyokuData> list);
    void setTurn(int id);
    void doTsumo(TileCode hai);
    void doAction(const ActionData& move);
    void doReaction(const ActionData& move);
    void showAllTehais();
    HaiViewPtr getLastSutehai() const;

    // The tile that the others may claim from the current seat: the added tile of its kan of `chankanHai`, or with
    // NO_TILE its last discard.
    HaiViewPtr getClaimableHai(TileCode chankanHai) const;

    // Seats that the list leaves out have a change of 0.
    void updateKyokuScoreDataList(std::span<const ScoreData> changes);
    void restoreKyokuScoreDataList(std::span<const ScoreData> changes);
    std::vector<ScoreData> createKyokuScoreDataList() const;

    // Takes back the changes of a hand that has ended and is played again.
    void resetScore();

    // Fills in each row's wind and points, and which row is the human's.
    GameEndData createGameEndData(GameEndData data) const;

    // The human's tile under a point of the stage; null where there is none, or a gray one.
    HaiViewPtr getMouseDownHai(Point global) const;
    void selectHaiAnimation(HaiView& hai, double seconds = SELECT_ANIMATION_TIME, double delay = 0);
    void unSelectHaiAnimation(HaiView& hai, double seconds = SELECT_ANIMATION_TIME, double delay = 0);
    void moveHaiAnimation(HaiView& hai, Point to, double seconds, double delay);

    // Acts on the human's tiles, and only during the human's turn.
    void setGrayHais(bool gray, std::span<const TileCode> excluded = {}, bool withTsumo = true);

private:
    GameLayer& mLayer;
    HaiPool& mPool;
    TimeLineCustom& mTimeline;
    PlayerViewLayout::Seats mPlayers;
    PlayerViewLayout mLayout{mLayer, mPlayers};
    PlayerView* mCurrentPlayerView = nullptr;
};

}  // namespace tilvane
