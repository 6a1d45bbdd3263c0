/*
 * Shows an ad entry's text as a clickable line. The entry is fixed on construction, so `show`
 * after `dispose` builds the same line again, while `show` on a displayed line does nothing.
 */
#include "shell/promo/MyAdText.h"

#include "shell/Common.h"
#include "shell/promo/CrossPromotion.h"

namespace tilvane {

MyAdText::MyAdText(std::string_view adName, double fontSize, Color fontColor, Point position, Container& parent)
    : mAd(CrossPromotion::i().choose(CrossPromotion::Rotation::Text, adName)),
      mFontSize(fontSize),
      mFontColor(fontColor),
      mPosition(position),
      mParent(parent) {}

void MyAdText::show() {
    if (!mAd || mLink) return;
    const auto text = Common::createTextField(mFontSize, mFontColor);
    text->setText(mAd->text);
    mLink = mParent.emplaceChild<SpriteButtonCustom>();
    mLink->addChild(text);
    mLink->setPosition(mPosition);
    CrossPromotion::linkToStore(*mLink, *mAd);
}

void MyAdText::dispose() {
    // The exchange empties `mLink` first, so the destructor's call after an explicit `dispose`
    // does nothing.
    if (const auto link = std::exchange(mLink, nullptr)) link->removeFromParent();
}

}  // namespace tilvane
