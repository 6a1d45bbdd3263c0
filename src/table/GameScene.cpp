/*
 * Builds the table scene, lays it out and passes the scene's commands to the match engine. init()
 * starts the engine and adds the layers; init2(), which mTakuViewManager calls back, connects the
 * touches and then loads the match. sendCmd() keeps mEngineState in step with the replies and
 * tracks whether the saved match is still current. kyokuReset() clears what belongs to one hand:
 * its timelines, views and open decision.
 */
#include "table/GameScene.h"

#include "base/Console.h"
#include "base/DeploymentSettings.h"
#include "base/GetText.h"
#include "engine/store/Setting.h"
#include "platform/device/Lifecycle.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

// A screen higher than this keeps a strip under the table for the cross-promotion line.
constexpr double MAX_FULL_TABLE_HEIGHT = 460;
constexpr double STRIP_HEIGHT = 40;
constexpr double MIN_HEIGHT_FOR_MY_AD = 450;

// Overwrites what the words of the top row share, so a caller's own size, colour, height or scale
// would be lost.
SceneMCParam topRowItem(SceneMCParam row) {
    row.fontSize = 20;
    row.fontColor = 0xFFFF00;
    row.y = 20;
    row.scaleX = row.scaleY = 0.7;
    row.isStopPropagation = true;
    return row;
}

// Reading a setting, a statistic or a rule leaves the match as it was saved.
bool changesMatch(std::string_view word) {
    using namespace MahjongCMD;
    // A word not listed counts as a change. Leaving out a reading word only marks the match
    // unsaved, but listing a changing one would leave mIsSaved true for an outdated save.
    return word != GET_SETTING && word != GET_SCORE && word != GET_RULE;
}

}  // namespace

// Members are built in the order of the header, not of this list. The layers, the game area and
// the timelines must stay declared before the managers, which are handed them here, partly through
// buttonTable().
GameScene::GameScene()
    : mGameLayer(std::make_shared<GameLayer>()),
      mButtonLayer(std::make_shared<Container>()),
      mMyAdLayer(std::make_shared<Container>()),
      mTakuViewManager(*mGameLayer, [this] { init2(); }),
      mPlayerViewManager(*mGameLayer, mTakuViewManager.pool(), getAnimationTimeline()),
      mAnimationManager({*this, *mGameLayer, mTakuViewManager, mPlayerViewManager, getAnimationTimeline()}),
      mActionButtonManager(
          buttonTable(), [this](const std::string& token) { inputAction(token); }, [this] { onButtonCancel(); }),
      mReactionButtonManager(buttonTable(), [this](const std::string& token) { inputReaction(token); }),
      mPausePopup(std::make_shared<Popup>(_("ポーズ中"), _("再開するには画面をタップしてください"))) {
    mPausePopup->setBackgroundAlpha(GameLayer::PLATE_ALPHA);
}

GameScene::~GameScene() {
    // The callback is bound to this scene, so it must not outlive it.
    releaseConsole();
}

ButtonTable GameScene::buttonTable() {
    return {*mButtonLayer, *mGameLayer, mGameArea, mPlayerViewManager, getUITimeline()};
}

std::vector<SceneMCParam> GameScene::newSceneMCParams() const {
    using enum SceneAction;
    return {
        {.name = "bgMC", .pivotX = 0, .pivotY = 0},
        topRowItem({.name = "menuButtonMC",
                    .text = _("メニュー"),
                    .x = 35,
                    .action = ReplaceScene,
                    .nextScene = SceneId::Menu}),
        topRowItem({.name = "newButtonMC", .text = _("新規"), .x = 100, .action = Custom}),
        topRowItem({.name = "scoreButton2MC",
                    .text = _("成績"),
                    .x = 160,
                    .action = PushScene,
                    .nextScene = SceneId::Score,
                    .sceneParam = "Score"}),
        topRowItem({.name = "settingButton2MC",
                    .text = _("設定"),
                    .x = 220,
                    .action = PushScene,
                    .nextScene = SceneId::Setting,
                    .sceneParam = "Setting"}),
        topRowItem({.name = "helpButton2MC",
                    .text = _("ヘルプ"),
                    .x = 285,
                    .action = Help,
                    .helpUrl = DeploymentSettings::i().helpUrl()}),
    };
}

void GameScene::init() {
    mClosing = Lifecycle::i().closing.connect([this] { onAppClosing(); });
    suppressNativeAds(false);
    sendCmd(MahjongCMD::RECV_INIT);
    mGameLayer->setUseHandCursor(false);
    // Index 1 keeps the table above the first child and below those that follow it.
    sceneMC().addChildAt(mGameLayer, 1);
    addChild(mButtonLayer);
    addChild(mMyAdLayer);
}

void GameScene::init2() {
    if (Console* console = Console::find()) {
        console->notCommandCallback = std::bind_front(&GameScene::onConsoleLine, this);
    }

    const auto onTableTouch = [this](const TouchEvent& event) { onTouch(event); };
    const auto background = item("bgMC");
    background->setTouchable(true);
    background->setUseHandCursor(false);
    mTouches += background->touched.connect(onTableTouch);
    mTouches += mGameLayer->touched.connect(onTableTouch);

    // The buttons can be reached through the pause notice, and must not move a game that stands still.
    mTouches += mButtonLayer->touched.connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) resume();
    });
    load();
}

// A typed move may come in the middle of any step, so the table is set up anew from the engine's position.
void GameScene::onConsoleLine(const std::string& command, const std::string& params) {
    // A typed command does not pass through sendCmd(), so the flag is cleared by hand. Even a
    // refused command leaves it cleared.
    mIsSaved = false;
    if (!mGameEngine.recvCmdStr(command, params)) return;
    // load() restores the saved match, so the new position has to be stored first.
    save();
    load();
}

void GameScene::releaseConsole() {
    if (Console* console = Console::find()) console->notCommandCallback = nullptr;
}

void GameScene::dispose() {
    mClosing.cancel();
    reset();
    // reset() ends the match and clears the player views but not the animations, so they are reset
    // here.
    mAnimationManager.reset();
}

double GameScene::topRowBottom() const {
    // The button sits scaled inside another container, so its edge is taken in global coordinates
    // and brought back to the scene's. One button is enough, as the row shares its height, font
    // size and scale.
    return globalToLocal({0, item("menuButtonMC")->globalBounds().bottom()}).y;
}

void GameScene::recalcLayout() {
    SceneBase::recalcLayout();
    const Rect background = item("bgMC")->bounds();
    // A background 500 high gives the table 460 and the strip 40; one exactly 460 high has no
    // strip.
    const bool hasStrip = background.height > MAX_FULL_TABLE_HEIGHT;
    mGameArea = {0, 0, background.width, background.height - (hasStrip ? STRIP_HEIGHT : 0)};

    // The area is set and the layer fitted before the managers redo their layout, since the button
    // managers were built on both.
    mGameLayer->fit(mGameArea);
    mTakuViewManager.recalcLayout();
    mPlayerViewManager.recalcLayout();
    mAnimationManager.recalcLayout();
    mActionButtonManager.recalcLayout();
    mReactionButtonManager.recalcLayout();
    mMyAdLayer->setY(mGameArea.height);
    // Tests the height left for the table, not the background's: a background of 480 leaves 440,
    // which hides the layer, while 500 leaves 460 and shows it.
    mMyAdLayer->setVisible(mGameArea.height > MIN_HEIGHT_FOR_MY_AD);
}

JsonCmd GameScene::sendCmd(std::string_view word, std::vector<JsonCmd::Param> params) {
    JsonCmd reply = mGameEngine.recvCmd(JsonCmd::create(word, std::move(params)));
    mEngineState = reply.engineState;
    // The flag takes the engine's answer, so a failed save counts as unsaved. Reading words leave
    // it as it was.
    if (word == MahjongCMD::RECV_SAVE) {
        mIsSaved = reply.result;
    } else if (changesMatch(word)) {
        mIsSaved = false;
    }
    return reply;
}

int GameScene::getValue(std::string_view word, std::string_view key) {
    // A reply without a value reads as 0, which a caller cannot tell from a real 0.
    return recvDataValue(sendCmd(word, {std::string(key)}).recvData).value_or(0);
}

int GameScene::getRule(std::string_view key) {
    return getValue(MahjongCMD::GET_RULE, key);
}

int GameScene::getSetting(std::string_view key) {
    return Setting::usableValue(key, getValue(MahjongCMD::GET_SETTING, key));
}

void GameScene::updateSettingGameSpeed() {
    const int speed = getSetting(Setting::GAME_SPEED);
    // The speed is a percentage: 150 gives a time scale of 1.5. Zero or less falls back to 1, so
    // the timelines neither stop nor run backwards.
    const double timeScale = speed > 0 ? speed / 100.0 : 1;
    mAnimationManager.setTimeScale(timeScale);
    mMainTimeline.setTimeScale(timeScale);
    mUITimeline.setTimeScale(timeScale);
}

void GameScene::updateSetting() {
    updateSettingGameSpeed();
    mAutoDapaiAfterRichi = getSetting(Setting::AUTO_DAPAI_AFTER_RICHI) != 0;
    mNakiSkip = getSetting(Setting::NAKI_SKIP) != 0;
    // These two calls come after both flags have been read, so that they go by the new settings.
    doAutoDapaiAfterRichi();
    doNakiSkip();
}

void GameScene::reset() {
    sendCmd(MahjongCMD::RECV_END);
    mPlayerViewManager.reset();
}

// What was pending is dropped, never finished: finishing it would play the abandoned hand's next step on the new one.
void GameScene::kyokuReset() {
    SoundManager::i().stopAll();
    mMainTimeline.clear();
    mAnimationManager.reset();
    // The decision is closed before updateSetting(), whose last two calls could otherwise act on
    // one from the old hand.
    disableHumanInputType();
    mBlinkHai.reset();
    // The exception to the dropping: this timeline is completed, not cleared, so no step of the
    // match may be put on it.
    mUITimeline.completeForce();
    updateSetting();
    mPlayerViewManager.kyokuReset();
    mTakuViewManager.kyokuReset();
}

void GameScene::showMyAdText() {
    // The visibility is decided in recalcLayout(), so the layout has to be done before this is
    // called.
    if (DeviceInfo::i().isAndroid() || !mMyAdLayer->isVisible()) return;
    // emplace() destroys an earlier text before it builds the new one, so two never overlap.
    mMyAdText.emplace("", 14, 0xFFFF00, Point{8, 10}, *mMyAdLayer).show();
}

}  // namespace tilvane
