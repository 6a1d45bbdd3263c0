// Stopping and going on: the pause, the menu that starts afresh, leaving the table, and the saved match.
#include "ads/MahjongAdConfig.h"
#include "ads/NativeAdManager.h"
#include "base/DebugOutput.h"
#include "base/GetText.h"
#include "shell/popup/MultiButtonPopup.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/sound/SoundManager.h"
#include "table/GameScene.h"

namespace tilvane {
namespace {

constexpr double POPUP_OFFSET_Y = 0.4;

}  // namespace

void GameScene::pause() {
    mAnimationManager.pause();
    mMainTimeline.pauseT();
    mUITimeline.pauseT();

    // A second pause of the sounds would forget those of the first.
    if (!std::exchange(mIsPaused, true)) SoundManager::i().pauseAll();
    suppressNativeAds(true);
}

void GameScene::resume() {
    if (mNewMenu) return;
    mIsPaused = false;
    mAnimationManager.resume();
    mMainTimeline.resumeT();
    mUITimeline.resumeT();
    SoundManager::i().resumeAll();
    if (mPausePopup->getPopupParent()) mPausePopup->hide();
    suppressNativeAds(false);
}

void GameScene::suppressNativeAds(bool suppress) {
    for (const AdPlacement placement : {AdPlacement::KyokuEnd, AdPlacement::GameEnd}) {
        const std::string& unitID = MahjongAdConfig::nativeAdId(placement);
        if (suppress) {
            NativeAdManager::i().nativeAdSuppress(unitID);
        } else {
            NativeAdManager::i().nativeAdResume(unitID);
        }
    }
}

void GameScene::onPauseToggle() {
    if (mIsPaused) {
        resume();
    } else {
        pause();
    }
}

void GameScene::onHide() {
    debugLine("onHide");
    pause();

    // The open menu already holds the game, and no tap on the table could resume it.
    if (!mNewMenu) mPausePopup->show(POPUP_OFFSET_Y, this);
    if (!DeviceInfo::i().isPC()) save();
}

void GameScene::onShow() {
    debugLine("onShow");
    resume();
    updateSetting();
    if (auto* buttons = currentButtonManager()) {
        buttons->hide();
        buttons->show();
        mUITimeline.completeForce();
    }
}

void GameScene::onSceneChanging() {
    releaseConsole();
    pause();
    save();
}

// On Windows and Mac the hide just before has saved nothing. Elsewhere it mostly has, and the match has not moved
// since.
void GameScene::onAppClosing() {
    if (!mIsSaved) save();
}

void GameScene::onKeyDown(KeyEvent& event) {
    if (event.keyCode != key::BACK) return;
    event.preventDefault();
    SoundManager::i().play(sounds::CLICK);
    replaceScene(SceneId::Menu);
}

bool GameScene::onChildClickCustom(const SceneMCParam& row) {
    if (row.action != SceneAction::Custom) return false;
    debugLine("onNew");
    if (mIsLoaded) onNew();
    return true;
}

void GameScene::onNew() {
    const auto choice = [this](std::string label, Step chosen) {
        return Popup::Choice{std::move(label), [this, chosen = std::move(chosen)] {
                                 std::exchange(mNewMenu, nullptr)->hide();
                                 resume();
                                 chosen();
                             }};
    };
    pause();
    mNewMenu = std::make_shared<MultiButtonPopup>(
        _("新規ゲーム"), _("下記からお選びください"),
        std::vector{choice(_("局の最初から"), [this] { onNextKyoku(true); }),
                    choice(_("新規ゲーム"), [this] { onNextGame(); }), choice(_("キャンセル"), [] {})});
    mNewMenu->setBackgroundAlpha(GameLayer::PLATE_ALPHA);
    mNewMenu->show(POPUP_OFFSET_Y, this);
}

void GameScene::save() {
    if (mIsLoaded) sendCmd(MahjongCMD::RECV_SAVE);
}

bool GameScene::load() {
    kyokuReset();
    reset();
    const JsonCmd reply = sendCmd(MahjongCMD::RECV_LOAD);
    const LoadData* saved = reply.result ? reply.recvDataAs<LoadData>() : nullptr;

    // The engine holds the saved match from here, and a computer player may end its hand before the restore is over.
    mIsLoaded = saved != nullptr;
    const bool isRestored = saved && restoreGame(*saved);
    if (!isRestored) onNextGame();
    mIsLoaded = true;

    // The scene was hidden before its load, and a restored result has covered the notice.
    if (mPausePopup->getPopupParent()) {
        mPausePopup->hide();
        mPausePopup->show(POPUP_OFFSET_Y, this);
    }
    return isRestored;
}

bool GameScene::restoreGame(const LoadData& saved) {
    if (saved.initGameData) mPlayerViewManager.createPlayers(saved.initGameData->playerGameDataList);
    if (!mPlayerViewManager.getHumanPlayer()) return false;
    if (saved.initKyokuData) {
        restoreKyoku(*saved.initKyokuData, saved);
        return true;
    }
    if (mEngineState != EngineState::WaitInitKyoku) return false;
    onNextKyoku();
    return true;
}

void GameScene::restoreKyoku(const InitKyokuData& kyoku, const LoadData& saved) {
    showMyAdText();
    mTakuViewManager.setKyokuData(kyoku.takuKyokuData);
    mPlayerViewManager.setPlayerKyokuDataList(kyoku.playerKyokuDataList);
    mPlayerViewManager.setTurn(kyoku.takuKyokuData.turn);
    if (saved.beforeActionData) {
        beginTurn(*saved.beforeActionData);
    } else if (saved.beforeReactionData) {
        kyokuLoopBeforeReaction(*saved.beforeReactionData);
    } else if (saved.kyokuEndData) {
        restoreKyokuEnd(*saved.kyokuEndData, saved.gameEndData);
    }
}

// Plays the win and the result to their ends at once, and in silence.
void GameScene::restoreKyokuEnd(const KyokuEndData& result, const std::optional<GameEndData>& gameEnd) {
    SoundManager::i().setMute(true);
    const ActionData win = {.id = result.agariId, .code = MoveLetter::Win};
    if (result.agariType == AgariType::Tsumo) mAnimationManager.executeAction({&win, 1}, nullptr);
    if (result.agariType == AgariType::Ron) mAnimationManager.executeReaction(win, nullptr);
    mAnimationManager.completeForce();

    mPlayerViewManager.restoreKyokuScoreDataList(result.scoreDataList);
    showKyokuEnd(result, gameEnd);
    mAnimationManager.completeForce();
    SoundManager::i().setMute(false);
}

}  // namespace tilvane
