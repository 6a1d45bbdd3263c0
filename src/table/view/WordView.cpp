/*
 * Lays a text over a rounded plate that has no size until setText measures the text, so each new
 * word resizes the plate and centres both again.
 */
#include "table/view/WordView.h"

#include "shell/Common.h"
#include "table/view/GameLayer.h"

namespace tilvane {

WordView::WordView(double fontSize, Color color)
    : mPlate(emplaceChild<Quad>(0, 0, 0x000000)), mText(Common::createTextField(fontSize, color)) {
    mPlate->setAlpha(GameLayer::PLATE_ALPHA);
    mPlate->setCornerRadius(fontSize / 3);
    // Added after the plate, so that the text is drawn over it.
    addChild(mText);
    setTouchable(false);
}

void WordView::setText(const std::string& text) {
    mText->setText(text);
    mPlate->setSize(mText->width() + mText->style().size / 2, mText->height() - TextField::GUTTER);
    Common::setPivot(*mText);
    Common::setPivot(*mPlate);
}

}  // namespace tilvane
