/*
 * Brings up a hand's result, then opens the hands and connects touches on the scene, and calls end
 * only from the button for the next hand.
 */
#include "table/animation/KyokuEndAnimation.h"

#include "base/GetText.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {

void KyokuEndAnimation::execute(const KyokuEndData& result) {
    mPopup = std::make_shared<KyokuEndPopup>(result, Popup::Choice{_("卓表示"), [this] { togglePopup(); }},
                                             Popup::Choice{_("次の局"), [this] { onNextKyoku(); }});
    restartTimeline()
        .wait(0.5)
        .call([this] {
            mPopup->show(ResultPopup::OFFSET_Y, &mTable.scene);
            SoundManager::i().play(sounds::KYOKU_END);
        })
        .wait(0.5)
        .call([this] {
            mTable.players.showAllTehais();
            mTable.taku.setUraDoraVisible();
        })
        .call([this] { mSceneTouch = mTable.scene.mouseDown.connect([this](const TouchEvent&) { togglePopup(); }); });
}

void KyokuEndAnimation::reset() {
    // The touch goes first, since togglePopup dereferences mPopup, which is emptied next.
    mSceneTouch.cancel();
    if (const auto popup = std::move(mPopup)) popup->hide();
}

// Not while another popup has taken its place: the touch was meant for that one.
void KyokuEndAnimation::togglePopup() {
    if (mPopup->parent()) mPopup->toggleVisible();
}

void KyokuEndAnimation::onNextKyoku() {
    // If the button is pressed before the timeline is through, the remaining calls run now; left
    // for later, they would connect the touch again after the reset.
    mTable.timeline.completeForce();
    reset();
    end();
}

}  // namespace tilvane
