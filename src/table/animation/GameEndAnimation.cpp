/*
 * Shows the final ranking in a popup and keeps the match waiting until the button for the next
 * game hides it and calls end; opening the scores leaves it waiting.
 */
#include "table/animation/GameEndAnimation.h"

#include "base/GetText.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {

void GameEndAnimation::execute(const GameEndData& result) {
    // Without rows there is nothing to show, but end must still be called or the match would stop
    // here.
    if (result.scoreDataList.empty()) {
        end();
        return;
    }
    mPopup = std::make_shared<GameEndPopup>(
        result, Popup::Choice{_("成績"), [this] { mTable.scene.pushScene(SceneId::Score, "Score"); }},
        Popup::Choice{_("次のゲーム"), [this] { onNextGame(); }});
    mPopup->setAlpha(0);
    mPopup->show(ResultPopup::OFFSET_Y, &mTable.scene);
    restartTimeline()
        .call([] { SoundManager::i().play(sounds::TILE); })
        .to(*mPopup, 0.01, {.alpha = 1}, Ease::ElasticOut)
        .wait(0.5)
        .call([this] { mTable.players.showAllTehais(); });
}

void GameEndAnimation::reset() {
    if (const auto popup = std::move(mPopup)) popup->hide();
}

void GameEndAnimation::onNextGame() {
    reset();
    end();
}

}  // namespace tilvane
