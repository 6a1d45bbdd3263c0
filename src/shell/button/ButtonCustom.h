#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "shell/button/TouchButton.h"

namespace tilvane {

// A picture button with an optional label that shrinks to fit, and a pressed, a disabled and a toggled look. It is one
// touch target. A release raises `triggered`, `mouseUp` and `click`, in that order.
class ButtonCustom : public TouchButton {
public:
    // Throws std::invalid_argument when `upState` is empty.
    explicit ButtonCustom(Texture upState, const std::string& text = {}, Texture downState = {});

    // A plain rectangle with a 14-point label, darkened while pressed.
    static std::shared_ptr<ButtonCustom> createPlain(const std::string& text, Color textColor, Color backColor,
                                                     double width, double height);

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void setAlphaWhenDisabled(double alpha) { mAlphaWhenDisabled = alpha; }

    bool isDownDark() const { return mIsDownDark; }
    void setDownDark(bool dark) { mIsDownDark = dark; }

    // The end of any press takes the darkened look away, so an owner sets the toggle again when it hears `click`.
    bool isToggleOn() const { return mIsToggleOn; }
    void setToggleOn(bool on);

    const std::string& text() const { return mTextField->text(); }
    void setText(const std::string& text);

    // The label's font, weight, size, colour and alignment.
    const TextStyle& textStyle() const { return mTextField->style(); }
    void setTextStyle(const TextStyle& style) { mTextField->setStyle(style); }

    const Rect& textBounds() const { return mTextBounds; }
    void setTextBounds(const Rect& bounds);

    // Widens the label's letters within the same bounds, for a button that is itself scaled narrower than it is high.
    void setTextScaleX(double scale);

    const Texture& upState() const { return mUpState; }
    void setUpState(Texture texture);
    const Texture& downState() const { return mDownState ? mDownState : mUpState; }
    void setDownState(Texture texture);

    Signal<const TouchEvent&> mouseUp;

protected:
    bool acceptsTouches() const override { return mEnabled; }
    void showDown() override;
    void showUp() override;
    void emitRelease(const TouchEvent& event) override;

private:
    void showState();

    Texture mUpState;
    Texture mDownState;
    std::shared_ptr<Container> mContents;
    std::shared_ptr<Image> mBackground;
    std::shared_ptr<TextField> mTextField;
    Rect mTextBounds;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mIsDownDark = false;
    bool mIsToggleOn = false;
};

}  // namespace tilvane
