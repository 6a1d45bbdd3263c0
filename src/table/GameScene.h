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

    // The human's own moves are shown at once; those made for the human, like a computer player's, after a wait.
    enum class Pace { AtOnce, AfterWait };

    GameScene();
    ~GameScene() override;

    const Rect& getGameArea() const { return mGameArea; }

    // Where the row of words across the top ends, in the scene's units. A result popup keeps below it.
    double topRowBottom() const;
    const GameLayer& getGameLayer() const { return *mGameLayer; }
    const Container& getButtonLayer() const { return *mButtonLayer; }
    const TakuViewManager& getTakuViewManager() const { return mTakuViewManager; }
    const PlayerViewManager& getPlayerViewManager() const { return mPlayerViewManager; }
    const MahjongGameEngine& getGameEngine() const { return mGameEngine; }
    TimeLineCustom& getUITimeline() { return mUITimeline; }
    TimeLineCustom& getAnimationTimeline() { return mAnimationTimeline; }
    bool isPaused() const { return mIsPaused; }

    // Each record exists exactly while its decision is open.
    HumanInputType humanInputType() const;
    const std::optional<BeforeActionData>& getBeforeActionData() const { return mBeforeActionData; }
    const std::optional<BeforeReactionData>& getHumanBeforeReactionData() const { return mHumanBeforeReactionData; }

    // Each sends a move token, or a bare player id. It does nothing unless the engine waits for it and accepts it.
    void inputAction(const std::string& tonpuStr, Pace pace = Pace::AtOnce);
    void inputReaction(const std::string& tonpuStr, Pace pace = Pace::AtOnce);

    // Lowers the raised tile.
    void onButtonCancel();

    // Both drop every wait, animation and decision of the hand on the table.
    void onNextGame();
    void onNextKyoku(bool isReset = false);

    // Does nothing before the scene has restored or begun its match: it would replace the saved one with none.
    void save();

    // Restores the saved match. Where there is none it begins a new one and answers false.
    bool load();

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

    // GameScene.cpp: construction, commands and settings
    void init2();
    void onConsoleLine(const std::string& command, const std::string& params);
    static void releaseConsole();
    ButtonTable buttonTable();
    JsonCmd sendCmd(std::string_view word, std::vector<JsonCmd::Param> params = {});
    int getValue(std::string_view word, std::string_view key);
    int getSetting(std::string_view key);  // As the game goes by it, held to what the settings screen can write.
    void updateSetting();
    void updateSettingGameSpeed();
    void reset();
    void kyokuReset();
    void showMyAdText();

    // GameSceneLoop.cpp: the steps of a match
    void wait(double seconds, Step next);
    void cmdRecvInitKyoku(const JsonCmd& reply);
    void kyokuLoopBegin(const JsonCmd& reply);
    void kyokuLoopBeforeAction(const JsonCmd& reply);
    void beginTurn(const BeforeActionData& turn);
    void cmdRecvAction(const JsonCmd& reply);
    void kyokuLoopAfterAction(const JsonCmd& reply);
    void kyokuLoopBeforeReaction(const BeforeReactionData& window);
    void cmdRecvReaction(const JsonCmd& reply);
    void kyokuLoopAfterReaction(const JsonCmd& reply);
    void kyokuLoopAfterMove(const JsonCmd& reply);
    void saveIfKyokuOver(const JsonCmd& reply);
    void kyokuLoopEnd(const JsonCmd& reply);
    void reportTotalScore();
    void setBlinkHaiKyokuEnd(const KyokuEndData& result);
    void showKyokuEnd(KyokuEndData result, const std::optional<GameEndData>& gameEnd);
    void gameLoopEnd(const GameEndData& result);

    // GameSceneInput.cpp: the human's decisions
    void enableHumanInputType(const BeforeActionData& turn);
    void enableHumanInputType(const BeforeReactionData& candidates, TileCode chankanHai);
    void disableHumanInputType();
    ActionButtonManagerBase* currentButtonManager();
    void onTouch(const TouchEvent& event);
    void onMouseDown(Point global);
    void onMouseDownAction(Point global);
    void discardSelectedHai();
    void passReaction(Pace pace);
    void doAutoDapaiAfterRichi();
    void doNakiSkip();

    // GameSceneRestore.cpp: pausing, leaving and coming back
    void pause();
    void resume();
    void suppressNativeAds(bool suppress);
    void onNew();

    // The app is ending: the match is saved wherever the table stands, covered or on its way out too.
    void onAppClosing();

    bool restoreGame(const LoadData& saved);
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
    bool mIsSaved = false;  // The saved match is the engine's: nothing that changes it has been sent since.
    bool mIsPaused = false;
    std::shared_ptr<Popup> mPausePopup;
    std::shared_ptr<Popup> mNewMenu;  // Only while it is open.
    std::optional<MyAdText> mMyAdText;
    Connections mTouches;
    Connection mClosing;  // Dropped with the match at disposal, when the engine holds none that could be saved.
};

}  // namespace tilvane
