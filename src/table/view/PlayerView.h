#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/record/ActionData.h"
#include "engine/record/InitGameData.h"
#include "engine/record/InitKyokuData.h"
#include "table/view/FuroView.h"
#include "table/view/HaiPool.h"
#include "table/view/KawaView.h"
#include "table/view/PlayerInfoView.h"
#include "table/view/RichiView.h"

namespace tilvane {

// One seat: hand, drawn tile, melds, pond, riichi stick and label. It mirrors the moves it is told and decides nothing.
// The origin is the middle of the hand's line, and y grows towards the player. The seat manager owns it.
class PlayerView : public Container {
public:
    // How far a chosen tile stands out of the hand, in tile heights.
    static constexpr double RAISE = 0.3;

    PlayerView(HaiPool& pool, const PlayerGameData& player);

    int id() const { return mId; }
    const std::string& playerName() const { return mPlayerName; }
    bool isHumanType() const { return mPlayerName == "You"; }
    Wind kaze() const { return mKaze; }
    bool isRichi() const { return mRichi->isVisible(); }

    // The total, which takes in a hand's change, the riichi deposit too, only at that hand's end.
    int score() const { return mScore; }

    // The change that `score` has taken in for this hand: 0 until the hand has ended.
    int kyokuScoreAfterKyokuEnd() const { return mKyokuScoreAfterKyokuEnd; }

    const HaiViews& getTehai() const { return mTehai; }
    const HaiViewPtr& getTsumo() const { return mTsumo; }
    HaiViewPtr getLastSutehai() const { return mKawa->getLastHai(); }
    HaiViewPtr getChankanHai(TileCode hai) const;
    const std::vector<std::shared_ptr<FuroView>>& furo() const { return mFuro; }
    const KawaView& kawa() const { return *mKawa; }
    const PlayerInfoView& info() const { return *mInfo; }

    // The move token that discards the tile; none unless it is in the hand or the drawn tile.
    std::optional<std::string> createSutehaiCode(const HaiViewPtr& hai) const;

    // Forgets the hand's tiles, which the pool takes back by itself.
    void kyokuReset();
    void setPlayerKyokuData(const PlayerKyokuData& data);
    void setTurn(bool isTurn);
    void showAllTehais();

    // Brings the hand in front of the seat's other parts.
    void updateCardsOrder();

    void setGrayHais(bool gray, std::span<const TileCode> excluded = {}, bool withTsumo = true);

    // Puts a word in front of the player, the right way up for that player; beside the tiles where it would hide one.
    void showWord(const std::shared_ptr<DisplayObject>& word);

    // For as long as something else lies in the label's place.
    void setInfoCovered(bool covered) { mInfo->setAlpha(covered ? 0 : 1); }

    void updateKyokuScore(int change);

    // For a restored hand end, whose change the total already holds.
    void restoreKyokuScore(int change);

    void doTsumo(TileCode hai);
    void doSutehai(const ActionData& move);
    void doRichi();
    void doKanAction(TileCode hai);
    HaiViewPtr removeLastHaiFromKawa() { return mKawa->removeLastHai(); }

    // Each takes the last tile of the discarder's pond.
    void doPon(PlayerView& discarder);
    void doMinKan(PlayerView& discarder);
    void doChi(std::span<const TileCode> fromHand, PlayerView& discarder);

private:
    void restoreFuro(const FuroData& furo);
    void restoreKawa(const PlayerKyokuData& data);
    void holdHai(const HaiViewPtr& hai);
    HaiViewPtr takeTsumo(TileCode hai);
    HaiViewPtr takeFromTehai(TileCode hai);
    HaiViews takeFromTehai(std::span<const TileCode> hais);
    void mergeTsumo();
    void callSet(FuroType type, std::size_t fromHand, PlayerView& discarder);
    void addFuro(FuroType type, SeatPos from, const HaiViews& hais);

    // PlayerViewGeometry.cpp
    void layoutTehai();
    void layoutFuro();
    void showKawaView();
    void showPlayerViewInfo(int score);

    HaiPool& mPool;
    int mId;
    std::string mPlayerName;
    int mScore;
    int mKyokuScoreAfterKyokuEnd = 0;
    Wind mKaze = Wind::East;
    bool mIsTurn = false;
    HaiViews mTehai;
    HaiViewPtr mTsumo;
    std::vector<std::shared_ptr<FuroView>> mFuro;
    std::shared_ptr<PlayerInfoView> mInfo;
    std::shared_ptr<KawaView> mKawa;
    std::shared_ptr<RichiView> mRichi;
};

}  // namespace tilvane
