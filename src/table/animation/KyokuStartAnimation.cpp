/*
 * Fades a banner in, holds it for 0.4 seconds and fades it out on the shared timeline, then takes
 * it off the table and hands back.
 */
#include "table/animation/KyokuStartAnimation.h"

#include "base/GetText.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {

void KyokuStartAnimation::execute() {
    restartTimeline()
        .call([this] {
            mBanner->setText(_("開  始！"));
            mBanner->setAlpha(0);
            mTable.layer.addChild(mBanner);
            recalcLayout();
            SoundManager::i().play(sounds::KYOKU_START);
        })
        .to(*mBanner, 0.01, {.alpha = 1}, Ease::Linear)
        .wait(0.4)
        .to(*mBanner, 0.01, {.alpha = 0}, Ease::Linear)
        .call([this] {
            // The banner is removed before end, so it is gone when the next step begins.
            reset();
            end();
        });
}

void KyokuStartAnimation::recalcLayout() {
    const Point anchor = mTable.layer.at(0.5, 0.3);
    mBanner->setPosition({anchor.x, anchor.y + 20});
}

}  // namespace tilvane
