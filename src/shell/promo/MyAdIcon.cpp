/*
 * Places an app's icon, scaled to a given rectangle, in a container and links it to the store. The
 * entry is chosen on construction, which moves the rotation on even if `show` is never called; the
 * button is built by the first successful `show`, and later calls only make it visible again.
 */
#include "shell/promo/MyAdIcon.h"

#include "platform/display/Quad.h"
#include "shell/Common.h"
#include "shell/button/ButtonCustom.h"
#include "shell/promo/CrossPromotion.h"

namespace tilvane {
namespace {

std::shared_ptr<Container> createBadge() {
    const auto text = Common::createTextField(11);
    text->setText("AD");
    text->setY(-3);

    auto badge = std::make_shared<Container>();
    // The quad is added before the text, so that it lies behind it.
    badge->emplaceChild<Quad>(text->width() + 4, text->height() - 5, 0x000000)->setAlpha(0.7);
    badge->addChild(text);
    return badge;
}

}  // namespace

MyAdIcon::MyAdIcon(std::string_view adName, const Rect& bounds, Container& parent)
    : mAd(CrossPromotion::i().choose(CrossPromotion::Rotation::Icon, adName)), mBounds(bounds), mParent(parent) {}

void MyAdIcon::show() {
    if (mIcon) {
        mIcon->setVisible(true);
        return;
    }
    const Texture texture = mAd ? CrossPromotion::i().iconOf(*mAd) : Texture();
    if (!texture) return;

    mIcon = mParent.emplaceChild<ButtonCustom>(texture);
    mIcon->setName(mAd->name);
    mIcon->setDownDark(true);

    // A resize stretches an item's y, so the icon must hang by its centre as its slot did.
    Common::setPivot(*mIcon);
    mIcon->setPosition(mBounds.centre());
    mIcon->setScale(mBounds.width / texture.width(), mBounds.height / texture.height());
    CrossPromotion::linkToStore(*mIcon, *mAd);

    const auto badge = createBadge();
    // The badge inherits the icon's scale, so this cancels it. A texture 128 wide in a slot of 64
    // is scaled by 0.5 and the badge by 2, which leaves its width as designed.
    badge->setScale(1 / mIcon->scaleX());
    mIcon->addChild(badge);
}

}  // namespace tilvane
