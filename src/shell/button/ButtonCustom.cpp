/*
 * Draws a button as a background and label inside one container, so that pressing, disabling and
 * toggling can change both together. The touch base class calls showDown, showUp and emitRelease;
 * showState picks the texture for them and for the setters.
 */
#include "shell/button/ButtonCustom.h"

#include <stdexcept>

#include "shell/Config.h"

namespace tilvane {
namespace {

constexpr double DARKENED = -0.3;

}  // namespace

ButtonCustom::ButtonCustom(Texture upState, const std::string& text, Texture downState)
    : mUpState(std::move(upState)),
      mDownState(std::move(downState)),
      mContents(emplaceChild<Container>()),
      mBackground(mContents->emplaceChild<Image>(mUpState)),
      mTextField(std::make_shared<TextField>()) {
    if (!mUpState) throw std::invalid_argument("Texture cannot be null");
    setTouchGroup(true);
    mTextField->setTouchable(false);
    // The label takes the size of the up texture and keeps it when the textures are changed later.
    setTextBounds(mBackground->localBounds());
    setText(text);
}

std::shared_ptr<ButtonCustom> ButtonCustom::createPlain(const std::string& text, Color textColor, Color backColor,
                                                        double width, double height) {
    auto button = std::make_shared<ButtonCustom>(Texture::fromColor(width, height, backColor), text);
    button->setTextStyle({.font = Config::FONT, .size = 14, .color = textColor});
    button->setDownDark(true);
    return button;
}

void ButtonCustom::setEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    // The alpha is read only at this switch, so set alphaWhenDisabled before disabling.
    mContents->setAlpha(enabled ? 1 : mAlphaWhenDisabled);
    resetContents();
}

void ButtonCustom::setToggleOn(bool on) {
    mIsToggleOn = on;
    setBrightness(on ? DARKENED : 0);
}

void ButtonCustom::setText(const std::string& text) {
    mTextField->setText(text);
    if (text.empty()) {
        // The field is only taken off the display, so its style and bounds are there when a text
        // returns.
        mTextField->removeFromParent();
    } else {
        mContents->addChild(mTextField);
    }
}

void ButtonCustom::setTextBounds(const Rect& bounds) {
    mTextBounds = bounds;
    // The box is measured before scaling: bounds 70 wide at a scale of 1.4 need a box of 50.
    mTextField->setBox(bounds.width / mTextField->scaleX(), bounds.height);
    mTextField->setPosition({bounds.x, bounds.y});
}

void ButtonCustom::setTextScaleX(double scale) {
    mTextField->setScale(scale, 1);
    setTextBounds(mTextBounds);
}

void ButtonCustom::setUpState(Texture texture) {
    mUpState = std::move(texture);
    showState();
}

void ButtonCustom::setDownState(Texture texture) {
    mDownState = std::move(texture);
    showState();
}

void ButtonCustom::showState() {
    mBackground->setTexture(isDown() && mDownState ? mDownState : mUpState);
}

void ButtonCustom::showDown() {
    showState();
    // Half of the lost size goes to each side, which keeps the middle still. At a scale of 0.9, a
    // width of 70 moves by 3.5.
    const double shift = (1 - scaleWhenDown()) / 2;
    mContents->setScale(scaleWhenDown());
    mContents->setPosition({shift * mBackground->width(), shift * mBackground->height()});
    if (mIsDownDark) setBrightness(DARKENED);
}

void ButtonCustom::showUp() {
    showState();
    mContents->setScale(1);
    mContents->setPosition({});
    setBrightness(0);
}

void ButtonCustom::emitRelease(const TouchEvent& event) {
    emitTriggered();
    mouseUp.emit(event);
    click.emit(event);
}

}  // namespace tilvane
