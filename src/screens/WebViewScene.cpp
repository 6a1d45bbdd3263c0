/*
 * Shows a web page below a header with back and close buttons. The constructor creates the
 * children and starts loading; recalcLayout gives them the sizes and places that depend on the
 * app's area, so it must run before the scene looks right.
 */
#include "screens/WebViewScene.h"

#include "shell/Assets.h"
#include "shell/Common.h"
#include "shell/button/ButtonCustom.h"
#include "shell/screen/MultipleScreenSizeHelper.h"

namespace tilvane {
namespace {

constexpr double SIDE_MARGIN = 3;
constexpr double HEADER_MIDDLE = WebViewScene::BUTTON_HEIGHT / 2;

}  // namespace

WebViewScene::WebViewScene(const std::string& url)
    : mBackground(emplaceChild<Quad>(0, 0, 0x808080)),
      mHeaderBack(emplaceChild<Image>(Assets::i().controlAssets.getTexture("header-background-skin"))) {
    // The lambda reads mWebView only on a click, so the view may be created further down. Anchored
    // at its left edge, this button needs no new place when the width changes.
    addButton(_("戻る"), 0, [this] { mWebView->historyBack(); })->setPosition({SIDE_MARGIN, HEADER_MIDDLE});
    mCloseButton = addButton(_("閉じる"), 1, [this] { popScene(); });

    const auto title = Common::createTextField(20, 0xFFFFFF, Config::FONT_BOLD, std::nullopt);
    title->setText(_("ヘルプ"));
    // The pivot comes from the text's size, so the text must be set first.
    Common::setPivot(*title);
    addChild(title);
    mTitle = title;

    const auto pageCorner = emplaceChild<Quad>(10, 10, 0xFFFF00);
    pageCorner->setY(BUTTON_HEIGHT);
    mWebView = emplaceChild<WebView>();
    mWebView->setPosition(pageCorner->position());
    mWebView->loadURL(url);
}

std::shared_ptr<DisplayObject> WebViewScene::addButton(const std::string& text, double anchorX,
                                                       std::function<void()> action) {
    auto button = ButtonCustom::createPlain(text, 0x000000, 0xFFFFFF, 70, 35);
    Common::setPivot(*button, anchorX);
    button->onClick(std::move(action));
    addChild(button);
    return button;
}

void WebViewScene::recalcLayout() {
    const Rect& app = MultipleScreenSizeHelper::i().appRect();
    mBackground->setSize(app.width, app.height);
    mHeaderBack->setWidth(app.width);
    mHeaderBack->setHeight(BUTTON_HEIGHT);
    mCloseButton->setPosition({app.width - SIDE_MARGIN, HEADER_MIDDLE});
    mTitle->setPosition({app.width / 2, HEADER_MIDDLE});
    // The page gets what the header leaves: 430 of a height of 480.
    mWebView->setSize(app.width, app.height - BUTTON_HEIGHT);
}

}  // namespace tilvane
