#include "shell/promo/MyAdText.h"

#include "shell/Common.h"
#include "shell/button/TouchButton.h"
#include "shell/promo/CrossPromotion.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {

MyAdText::MyAdText(std::string_view adName, double fontSize, Color fontColor, Point position, Container& parent)
    : mAd(CrossPromotion::i().choose(CrossPromotion::Rotation::Text, adName)),
      mFontSize(fontSize),
      mFontColor(fontColor),
      mPosition(position),
      mParent(parent) {}

void MyAdText::show() {
    if (!mAd || mText) return;
    mText = Common::createTextField(mFontSize, mFontColor);
    mText->setText(mAd->text);
    mText->setPosition(mPosition);
    mTouch = mText->touched.connect([this](const TouchEvent& event) { onTouch(event); });
    mParent.addChild(mText);
}

void MyAdText::dispose() {
    mTouch.cancel();
    if (const auto text = std::exchange(mText, nullptr)) text->removeFromParent();
}

void MyAdText::onTouch(const TouchEvent& event) {
    constexpr double REACH = TouchButton::MAX_DRAG_DIST;
    switch (event.phase) {
        case TouchPhase::Began: mIsDown = true; break;
        case TouchPhase::Moved:
            if (!mText->globalBounds().inflated(REACH, REACH).contains(event.global)) mIsDown = false;
            break;
        case TouchPhase::Cancelled: mIsDown = false; break;
        case TouchPhase::Ended:
            if (!std::exchange(mIsDown, false)) break;
            SoundManager::i().play(sounds::CLICK);
            CrossPromotion::i().openStore(*mAd);
            break;
    }
}

}  // namespace tilvane
