#include "table/popup/ResultPopup.h"

#include <algorithm>
#include <array>

#include "base/DeploymentSettings.h"
#include "base/GetText.h"
#include "platform/display/Display.h"
#include "shell/Common.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/social/Share.h"
#include "table/GameScene.h"
#include "table/view/GameLayer.h"

namespace tilvane {
namespace {

constexpr double MARGIN_Y = 10;
constexpr double SCREEN_MARGINS = 8;
constexpr double SHARE_BUTTON_SIZE = 32;

// Any smaller, and its texts could not be read nor its buttons hit. A screen too small for the popup at this size
// shows it so, centred where it is shown, with its edges off the screen.
constexpr double MIN_SCALE = 0.25;

struct ShareService {
    const char* name;
    void (*share)(const std::string& message, const std::string& url, std::optional<Bitmap> image);
    bool takesPictureOnIOS;
};

constexpr std::array<ShareService, 3> SHARE_SERVICES = {{
    {"twitter", share::twitter, true},
    {"facebook", share::facebook, true},
    {"line", share::line, false},
}};

void shareOn(const ShareService& service, const std::string& message) {
    const DeviceInfo& device = DeviceInfo::i();
    std::optional<Bitmap> picture;
    if (device.isAndroid() || (device.isIOS() && service.takesPictureOnIOS)) {
        picture = Common::createScreenShot(Display::i().stage());
    }
    service.share(message, DeploymentSettings::i().shortLink, std::move(picture));
}

}  // namespace

ResultPopup::ResultPopup(const std::string& title, double marginX, Choice ok, Choice cancel)
    : Popup(title, "", Mode::OkCancel, std::move(ok), std::move(cancel)), mMarginX(marginX) {
    setModal(false);
    setBackgroundAlpha(GameLayer::PLATE_ALPHA);
    mMessageTextField->removeFromParent();
    mTitleTextField->removeFromParent();
    mTitleTextField = addText(addArea(0), title, 16);
}

Container& ResultPopup::addArea(double spaceAbove) {
    mAreaList.push_back({emplaceChild<Container>(), spaceAbove});
    return *mAreaList.back().contents;
}

void ResultPopup::addSocialButtonArea(double spaceAbove, const std::string& message) {
    Container& area = addArea(spaceAbove);
    double x = 0;
    for (const ShareService& service : SHARE_SERVICES) {
        const auto button = area.emplaceChild<ButtonCustom>(Common::getTexture(service.name + std::string("_button")));
        button->setName(service.name);
        button->setDownDark(true);
        button->setStopPropagation(true);
        button->setWidth(SHARE_BUTTON_SIZE);
        button->setHeight(SHARE_BUTTON_SIZE);
        button->setX(x);
        button->onClick([&service, message] { shareOn(service, message); });
        x += 2 * SHARE_BUTTON_SIZE;
    }
}

void ResultPopup::addOKButtonArea(double spaceAbove) {
    Container& area = addArea(spaceAbove);
    area.addChild(mOKButton);
    area.addChild(mCancelButton);
    mCancelButton->setX((mOKButton->width() + mCancelButton->width()) * 1.1 - mCancelButton->width());
}

std::shared_ptr<TextField> ResultPopup::addText(Container& area, const std::string& text, double size) {
    auto field = Common::createTextField(size);
    field->setText(text);
    area.addChild(field);
    return field;
}

std::shared_ptr<TextField> ResultPopup::addSeatName(Container& area, Wind kaze, double size, bool isHuman) {
    const std::array winds = {_("東"), _("南"), _("西"), _("北")};
    auto field = addText(area, winds[static_cast<std::size_t>(kaze)] + _("家"), size);
    if (isHuman) field->setColor(0xFFFF00);
    return field;
}

double ResultPopup::maxWidth(const TextFields& fields) {
    double widest = 0;
    for (const auto& field : fields) widest = std::max(widest, field->width());
    return widest;
}

std::string ResultPopup::withSign(const std::string& number) {
    return number.starts_with('-') ? number : "+" + number;
}

void ResultPopup::recalcLayout() {
    double width = mMinWidth;
    for (const Area& area : mAreaList) width = std::max(width, area.contents->width() + 2 * mMarginX);

    double height = MARGIN_Y;
    for (const Area& area : mAreaList) {
        const Rect bounds = area.contents->localBounds();
        height += area.spaceAbove;
        area.contents->setPosition({(width - bounds.width) / 2 - bounds.x, height - bounds.y});
        height += bounds.height;
    }
    height += MARGIN_Y;
    mBackground->setSize(width, height);

    // A long list of yaku shrinks the popup rather than push it off the screen, or over the table's top row on a short
    // one, where the popup's translucent panel would cut those words through. Centred where it is shown, it must fit
    // above that height twice; moved up to clear an ad, between the row and the ad. The table has laid itself out for
    // the screen by now: on a resize the scenes go before the popups.
    const Rect& screen = MultipleScreenSizeHelper::i().appRect();
    const auto* table = dynamic_cast<const GameScene*>(getPopupParent());
    const double top = table ? table->topRowBottom() : 0;
    const double maxHeight = std::min(2 * (OFFSET_Y * screen.height - top), screen.height - nativeAdSpace() - top);
    const double fit = std::min((screen.width - SCREEN_MARGINS) / width, (maxHeight - SCREEN_MARGINS) / height);
    setScale(std::clamp(fit, MIN_SCALE, 1.0));
}

}  // namespace tilvane
