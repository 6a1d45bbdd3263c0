/*
 * Builds a popup's contents, lays them out and takes the popup through its time on display. `show`
 * records the container and the ad unit, places the popup and hands it to the PopupStack, which
 * does the actual attaching; `hide` undoes this and releases the ad. Both use `shared_from_this`,
 * so a shared pointer must already own the popup. `place` is the common path for showing and
 * resizing, and it calls the virtual `recalcLayout`, so a subclass changes the layout without
 * touching the rest.
 */
#include "shell/popup/Popup.h"

#include <algorithm>
#include <cmath>

#include "ads/NativeAdManager.h"
#include "platform/display/Display.h"
#include "shell/Common.h"
#include "shell/popup/PopupStack.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"

namespace tilvane {
namespace {

constexpr Color BLACK = 0x000000;
constexpr Color WHITE = 0xFFFFFF;
constexpr double BACKGROUND_ALPHA = 0.7;
constexpr double MIN_WIDTH_SHARE = 0.78;

constexpr double MARGIN_SIDE = 7;
constexpr double MARGIN_TOP = 5;
constexpr double MARGIN_BOTTOM = 8;
constexpr double GAP_ABOVE_BUTTONS = 15;
constexpr double GAP_BETWEEN_BUTTONS = 10;
constexpr double GAP_BELOW_AD = 7;

const Rect& appRect() {
    return MultipleScreenSizeHelper::i().appRect();
}

int nativeAdHeight() {
    return DeviceInfo::i().isIOS() && NativeAdManager::i().useFB() ? 100 : 115;
}

std::shared_ptr<TextField> createText(const std::string& text, double size) {
    return std::make_shared<TextField>(text, TextStyle{.font = Config::FONT, .size = size, .color = WHITE});
}

// `x` is the middle and `top` the upper edge. The position refers to the pivot, so half the height
// is added: a top of 5 and a height of 20 give y = 15.
void centreAt(DisplayObject& object, double x, double top) {
    Common::setPivot(object);
    object.setPosition({x, top + object.height() / 2});
}

}  // namespace

// The background is made first, so it lies behind the texts and buttons added later. The minimum
// width is taken from the app area once, here, and does not follow a later resize.
Popup::Popup(const std::string& title, const std::string& message, Mode mode, Choice ok, Choice cancel)
    : mBackground(emplaceChild<Quad>(0, 0, BLACK)),
      mTitleTextField(createText(title, 18)),
      mMessageTextField(createText(message, 13)),
      mMinWidth(MIN_WIDTH_SHARE * appRect().width),
      mIsModal(mode != Mode::Popup),
      mPressed(mouseDown.connect([this](const TouchEvent& event) { onPopupClick(event); })) {
    mBackground->setAlpha(BACKGROUND_ALPHA);
    addChild(mTitleTextField);
    addChild(mMessageTextField);
    setTouchable(mode != Mode::Popup);
    setUseHandCursor(false);

    if (mode != Mode::Popup) {
        mOKButton = createButton(ok.label.empty() ? _("OK") : ok.label, BLACK, WHITE, std::move(ok.callback));
        addChild(mOKButton);
    }
    if (mode == Mode::OkCancel) {
        const std::string label = cancel.label.empty() ? _("キャンセル") : cancel.label;
        mCancelButton = createButton(label, BLACK, WHITE, std::move(cancel.callback));
        addChild(mCancelButton);
    }
}

std::shared_ptr<ButtonCustom> Popup::createButton(const std::string& text, Color textColor, Color backColor,
                                                  std::function<void()> callback, double width, double height) {
    auto button = ButtonCustom::createPlain(text, textColor, backColor, width, height);
    button->setStopPropagation(true);
    // Calling an empty std::function throws, so a button without a callback gets no click handler.
    if (callback) button->onClick(std::move(callback));
    return button;
}

// The panel is as wide as its widest part: title, message, button row or minimum width. Everything
// is placed around one centre line, from the top down, and the background is sized last, when the
// final y is known.
void Popup::recalcLayout() {
    double contentWidth = std::max({mTitleTextField->width(), mMessageTextField->width(), mMinWidth});
    double buttonsWidth = mOKButton ? mOKButton->width() : 0;
    if (mCancelButton) buttonsWidth += GAP_BETWEEN_BUTTONS + mCancelButton->width();
    contentWidth = std::max(contentWidth, buttonsWidth);
    const double centre = MARGIN_SIDE + contentWidth / 2;

    double y = MARGIN_TOP;
    for (const auto& text : {mTitleTextField, mMessageTextField}) {
        centreAt(*text, centre, y);
        y += text->height();
    }
    if (mOKButton) {
        y += GAP_ABOVE_BUTTONS;
        if (mCancelButton) {
            // Each button is shifted by half of its own width plus half the gap, which leaves the
            // gap centred even if the widths differ. Two buttons of 100 sit at centre - 55 and
            // centre + 55, with 10 between them.
            centreAt(*mOKButton, centre - (GAP_BETWEEN_BUTTONS + mOKButton->width()) / 2, y);
            centreAt(*mCancelButton, centre + (GAP_BETWEEN_BUTTONS + mCancelButton->width()) / 2, y);
        } else {
            centreAt(*mOKButton, centre, y);
        }
        y += mOKButton->height();
    }
    mBackground->setSize(2 * centre, y + MARGIN_BOTTOM);
}

std::optional<AdPlacement> Popup::adPlacement() const {
    return mIsModal ? std::optional(AdPlacement::PopupModal) : std::nullopt;
}

// On a smartphone this is 107 or 122, the ad's height plus the gap; it depends on `adPlacement`,
// which a subclass may override, and not on whether the popup is shown.
double Popup::nativeAdSpace() const {
    return adPlacement() && DeviceInfo::i().isSmartPhone() ? nativeAdHeight() + GAP_BELOW_AD : 0;
}

void Popup::show(double offsetY, Container* parent) {
    mOffsetY = offsetY;
    // A popup that is already on top and still has its container is only placed again; it stays in
    // that container whatever `parent` says. A covered popup goes the long way and is moved to the
    // top.
    if (PopupStack::i().top() == this && getPopupParent()) {
        place();
        return;
    }

    Container& container = parent ? *parent : Display::i().stage();
    // The parent and the ad unit must be set before the calls below: `place` leaves room for the
    // ad only if there is a unit, and the stack hides a popup that has no parent.
    mPopupParent = std::static_pointer_cast<Container>(container.shared_from_this());
    const auto placement = adPlacement();
    mUnitID = placement ? std::optional(MahjongAdConfig::nativeAdId(*placement)) : std::nullopt;
    place();
    PopupStack::i().addPopup(std::static_pointer_cast<Popup>(shared_from_this()));
    showNativeAd();
}

void Popup::hide() {
    // The stack may hold the last reference.
    const auto self = std::static_pointer_cast<Popup>(shared_from_this());
    PopupStack::i().deletePopup(self);
    mPopupParent.reset();
    // The exchange clears the unit, so a second `hide` does not touch the ad again.
    if (const auto unitID = std::exchange(mUnitID, std::nullopt)) {
        NativeAdManager::i().nativeAdHide(*unitID);
        // So that the next popup of this placement finds an ad ready.
        NativeAdManager::i().nativeAdLoad(*unitID);
    }
}

// The popup stays on the stack while invisible, so its ad has to be hidden and shown separately.
void Popup::toggleVisible() {
    setVisible(!isVisible());
    if (isVisible()) {
        showNativeAd();
    } else if (mUnitID) {
        NativeAdManager::i().nativeAdHide(*mUnitID);
    }
}

void Popup::place() {
    // A background left from the last layout would count in the popup's own size and keep it from
    // shrinking. The pivot depends on that size too, so it is set after the layout.
    mBackground->setSize(0, 0);
    recalcLayout();
    Common::setPivot(*this);
    setPosition({appRect().width / 2, appRect().height * mOffsetY});

    if (!mUnitID || !DeviceInfo::i().isSmartPhone()) return;
    // How far the ad would reach below the app area. With an area 500 high, y = 350, a popup
    // height of 200 and an ad of 115, the excess is 65; the popup moves up by 72, and the ad then
    // ends 7 above the edge.
    const double excess = y() + height() / 2 + nativeAdHeight() - appRect().height;
    if (excess > 0) setY(y() - excess - GAP_BELOW_AD);
}

void Popup::onResize() {
    place();
    if (isVisible()) showNativeAd();
}

// Reached by presses on the popup itself and, through the PopupStack, by those on the shade beside
// it.
void Popup::onPopupClick(const TouchEvent& event) {
    if (mIsAutoHide && !dynamic_cast<const ButtonCustom*>(&event.target)) hide();
}

void Popup::showNativeAd() const {
    const Container* container = getPopupParent();
    if (!mUnitID || !container) return;

    // Measured through the container, because a covered popup is out of the tree.
    const Rect panel = bounds();
    const Point left = container->localToGlobal({panel.x, panel.bottom()});
    const Point right = container->localToGlobal({panel.right(), panel.bottom()});
    // The ad is placed in global coordinates, so the panel's two lower corners are converted and
    // the width is taken from their distance, which includes any scaling of the container.
    NativeAdManager::i().nativeAdLoad(*mUnitID);
    NativeAdManager::i().nativeAdShow(*mUnitID, {.x = static_cast<int>(left.x),
                                                 .y = static_cast<int>(left.y + (DeviceInfo::i().isIOS() ? 22 : 2)),
                                                 .width = static_cast<int>(std::lround(right.x - left.x)),
                                                 .height = nativeAdHeight(),
                                                 .alpha = 0.7,
                                                 .color = "000080"});
}

}  // namespace tilvane
