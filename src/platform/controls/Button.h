#pragma once

#include <string>

#include "platform/controls/Theme.h"
#include "platform/controls/TouchControl.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tilvane::controls {

// A rounded button with a label. It is as wide as its label needs; given another size, the label shrinks to fit.
// The row, header or overlay that holds it owns it.
class Button : public TouchControl {
public:
    struct Look {
        Color face;
        Color pressedFace;
        Color label;
    };

    static constexpr Look TINTED{theme::TINT, theme::TINT_PRESSED, theme::ACCENT_DARK};
    static constexpr Look PRIMARY{theme::ACCENT, theme::HEADER_BOTTOM, theme::WHITE};
    static constexpr Look PLAIN{theme::CARD, theme::TINT_PRESSED, theme::TEXT};
    static constexpr Look ON_HEADER{theme::HEADER_BUTTON, theme::SHADOW, theme::WHITE};

    explicit Button(std::string label, const Look& look = TINTED);

    const std::string& label() const { return mLabel->text(); }

    Signal<> triggered;

protected:
    void setLabel(std::string label) { mLabel->setText(std::move(label)); }
    virtual Rect labelArea() const;

    void layout() override;
    void showPressed(bool pressed) override;
    void onRelease(Release how, Point at) override;

private:
    Look mLook;
    std::shared_ptr<Quad> mFace;
    std::shared_ptr<TextField> mLabel;
};

}  // namespace tilvane::controls
