#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/MahjongGameEngine.h"
#include "engine/record/LoadData.h"
#include "shell/popup/Popup.h"
#include "shell/promo/MyAdText.h"
#include "shell/scene/SceneBase.h"
#include "table/animation/AnimationManager.h"
#include "table/button/ActionButtonManager.h"
#include "table/button/ReactionButtonManager.h"

namespace tilvane {

// The table, where the human plays a match against three computer players. It drives its own engine by commands, and
// shows each reply through the views and one phase animation before it takes the next step. The SceneManager owns it.
class GameScene : public SceneBase {
public:
    // What a tap on the table means: nothing, the choice of a discard, or a pass.
    enum class HumanInputType { Disable, Action, Reaction };

    GameScene();
    ~GameScene() override;

    const Rect& getGameArea() const { return mGameArea; }
    const GameLayer& getGameLayer() const { return *mGameLayer; }
    const TakuViewManager& getTakuViewManager() const { return mTakuViewManager; }
    const PlayerViewManager& getPlayerViewManager() const { return mPlayerViewManager; }
    const MahjongGameEngine& getGameEngine() const { return mGameEngine; }
    bool isPaused() const { return mIsPaused; }

    // Each record exists exactly while its decision is open.
    HumanInputType humanInputType() const;
    const std::optional<BeforeActionData>& getBeforeActionData() const { return mBeforeActionData; }
    const std::optional<BeforeReactionData>& getHumanBeforeReactionData() const { return mHumanBeforeReactionData; }

    // Both drop every wait, animation and decision of the hand on the table.
    void onNextGame();
    void onNextKyoku(bool isReset = false);

    // Does nothing before the scene has restored or begun its match: it would replace the saved one with none.
    void save();

    int getRule(std::string_view key);
    void onPauseToggle();

    void onShow() override;
    void onHide() override;
    void onSceneChanging() override;
    void recalcLayout() override;

protected:
    std::vector<SceneMCParam> newSceneMCParams() const override;
    void init() override;
    void dispose() override;
    bool onChildClickCustom(const SceneMCParam& row) override;
    void onKeyDown(KeyEvent& event) override;

private:
    using Step = AnimationManager::Step;

    // The human's own moves are shown at once; those made for the human, like a computer player's, after a wait.
    enum class Pace { AtOnce, AfterWait };

    // GameScene.cpp: construction, commands and settings
    void onPoolBuilt();
    ButtonTable buttonTable();
    JsonCmd sendCmd(std::string_view word, std::vector<JsonCmd::Param> params = {});
    int getValue(std::string_view word, std::string_view key);
    void updateSetting();
    void reset();
    void kyokuReset();
    void showMyAdText();

    // GameSceneLoop.cpp: the steps of a match
    void wait(double seconds, Step next);
    void kyokuLoopBegin(const JsonCmd& reply);
    void kyokuLoopBeforeAction(const JsonCmd& reply);
    void beginTurn(const BeforeActionData& turn);
    void inputAction(const std::string& tonpuStr, Pace pace);
    void cmdRecvAction(const JsonCmd& reply);
    void beginReactions(const BeforeReactionData& window);
    void inputReaction(const std::string& tonpuStr, Pace pace);
    void kyokuLoopAfterMove(const JsonCmd& reply);
    void kyokuLoopEnd(const JsonCmd& reply);
    void showKyokuEnd(KyokuEndData result, const std::optional<GameEndData>& gameEnd);
    void gameLoopEnd(const GameEndData& result);

    // GameSceneInput.cpp: the human's decisions
    void openActionDecision(const BeforeActionData& turn);
    void openReactionDecision(const BeforeReactionData& candidates, TileCode chankanHai);
    void disableHumanInputType();
    ActionButtonManagerBase* currentButtonManager();
    void onMouseDown(Point global);
    void onMouseDownAction(Point global);
    void onButtonCancel();
    void discardSelectedHai();
    void passReaction(Pace pace);
    void doAutoDapaiAfterRichi();
    void doNakiSkip();

    // GameSceneRestore.cpp: pausing, leaving and coming back
    void pause();
    void resume();
    void suppressNativeAds(bool suppress);
    void onNew();
    void load();
    void restoreKyoku(const InitKyokuData& kyoku, const LoadData& saved);
    void restoreKyokuEnd(const KyokuEndData& result, const std::optional<GameEndData>& gameEnd);

    MahjongGameEngine mGameEngine;
    EngineState mEngineState = EngineState::None;

    Rect mGameArea;
    std::shared_ptr<GameLayer> mGameLayer;
    std::shared_ptr<Container> mButtonLayer;
    std::shared_ptr<Container> mMyAdLayer;
    TimeLineCustom mMainTimeline{"GameSceneMain"};
    TimeLineCustom mUITimeline{"GameSceneUI"};
    TimeLineCustom mAnimationTimeline{"Am:Ani"};
    TakuViewManager mTakuViewManager;
    PlayerViewManager mPlayerViewManager;
    AnimationManager mAnimationManager;
    ActionButtonManager mActionButtonManager;
    ReactionButtonManager mReactionButtonManager;

    std::optional<BeforeActionData> mBeforeActionData;
    std::optional<BeforeReactionData> mHumanBeforeReactionData;
    HaiViewPtr mSelectedHai;
    HaiViewPtr mBlinkHai;
    bool mAutoDapaiAfterRichi = false;
    bool mNakiSkip = false;

    bool mIsLoaded = false;
    bool mIsPaused = false;
    std::shared_ptr<Popup> mPausePopup;
    std::shared_ptr<Popup> mNewMenu;  // Only while it is open.
    std::optional<MyAdText> mMyAdText;
    Connections mTouches;
};

}  // namespace tilvane
