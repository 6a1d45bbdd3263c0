#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/MahjongAdConfig.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "shell/button/ButtonCustom.h"
#include "shell/button/SpriteButtonCustom.h"

namespace tilvane {

// A panel with a title, a message and up to two buttons. It is made with std::make_shared; from `show` until `hide`, or
// until the scene it is shown in goes, the PopupStack keeps it alive.
class Popup : public SpriteButtonCustom {
public:
    // A Popup has no button, lets touches through and is not modal; the other two are modal.
    enum class Mode { Popup, Ok, OkCancel };

    // An empty label stands for the usual one.
    struct Choice {
        std::string label;
        std::function<void()> callback;
    };

    Popup(const std::string& title, const std::string& message, Mode mode = Mode::Popup, Choice ok = {},
          Choice cancel = {});

    // Centres the popup at that fraction of the app area's height and puts it on top of the stack, in `parent` or else
    // on the stage. It keeps to that place when the screen is resized.
    void show(double offsetY, Container* parent = nullptr);
    void hide();

    // The native ad under the popup follows.
    void toggleVisible();

    // A modal popup lies on a shade that takes the touches beside it.
    bool isModal() const { return mIsModal; }
    void setModal(bool modal) { mIsModal = modal; }

    // Whether a touch anywhere but on its buttons hides the popup.
    bool isAutoHide() const { return mIsAutoHide; }
    void setAutoHide(bool autoHide) { mIsAutoHide = autoHide; }

    void setBackgroundAlpha(double alpha) { mBackground->setAlpha(alpha); }

    // The layout follows at the next `show`.
    void setTitleText(const std::string& text) { mTitleTextField->setText(text); }
    void setMessageText(const std::string& text) { mMessageTextField->setText(text); }

    // Where the popup is shown, also while another covers it; null when it is not on the stack.
    Container* getPopupParent() const { return mPopupParent.lock().get(); }

protected:
    // The button is darkened while pressed and keeps its touches to itself; the caller adds it.
    static std::shared_ptr<ButtonCustom> createButton(const std::string& text, Color textColor, Color backColor,
                                                      std::function<void()> callback, double width = 100,
                                                      double height = 30);

    // Places the contents and sizes `mBackground`, which has no size when this is called.
    virtual void recalcLayout();

    // The native ad under the popup. Modal popups share one placement, and the others have none.
    virtual std::optional<AdPlacement> adPlacement() const;

    // The height that the native ad needs under the popup; 0 where there is none.
    double nativeAdSpace() const;

    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<TextField> mTitleTextField;
    std::shared_ptr<TextField> mMessageTextField;
    std::shared_ptr<ButtonCustom> mOKButton;      // null in the mode Popup
    std::shared_ptr<ButtonCustom> mCancelButton;  // only in the mode OkCancel
    const double mMinWidth;

private:
    friend class PopupStack;

    void place();
    void onResize();
    void onPopupClick(const TouchEvent& event);
    void showNativeAd() const;

    std::weak_ptr<Container> mPopupParent;
    double mOffsetY = 0;
    bool mIsModal;
    bool mIsAutoHide = false;
    std::optional<std::string> mUnitID;  // of the native ad, while the popup is on the stack
    Connection mPressed;
};

}  // namespace tilvane
