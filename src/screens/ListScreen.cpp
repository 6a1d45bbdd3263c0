/*
 * Supplies the frame of a screen around a grouped list, with a quit button in its header, and the
 * helpers that build rows, buttons, texts and alerts. A refresh replaces the whole data of the
 * list with what createData returns, so rows are rebuilt instead of updated. Commands go to the
 * game engine, and the reply is printed to the console on its way back to the caller.
 */
#include "screens/ListScreen.h"

#include "ads/MyAdConfig.h"
#include "base/Console.h"
#include "base/DeploymentSettings.h"
#include "base/Format.h"
#include "base/GetText.h"
#include "platform/controls/Alert.h"
#include "platform/controls/HorizontalGroup.h"
#include "platform/device/Browser.h"
#include "shell/Common.h"
#include "shell/scene/SceneBase.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/social/Share.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

using controls::Alert;
using controls::Button;

// The same in every language.
constexpr const char* OK = "    OK    ";
constexpr const char* CANCEL = "    Cancel    ";

constexpr double GROUP_GAP = 5;

void askForSupport() {
    // With the handle "abc", the name "Xyz" and a translation that changes neither name nor hash
    // sign, this gives "@abc #Xyz! " on iOS and "@abc #Xyz " elsewhere.
    share::twitter(format("@{0} {1}{2}{3} ", DeploymentSettings::i().twitterHandle, _("#"), _(Config::APP_DISP_NAME),
                          DeviceInfo::i().isIOS() ? "!" : ""),
                   "");
}

}  // namespace

ListScreen::ListScreen(std::string title) : mList(std::make_shared<controls::GroupedList>()) {
    const auto quitButton = std::make_shared<Button>(_("閉じる"), Button::ON_HEADER);
    quitButton->setName("quit");
    // Kept apart from the row listeners, because the header and its button stay when a refresh
    // clears those.
    mQuitting = quitButton->triggered.connect([this] { onQuit(); });
    header().setTitle(std::move(title));
    header().setRightItem(quitButton);
    setContent(mList);
}

void ListScreen::refresh() {
    // The old listeners go before the new data is built, so that none added while createData runs
    // is cleared with them.
    mRowListeners.clear();
    mList->setData(createData());
}

JsonCmd ListScreen::sendCmd(std::string_view word, std::vector<JsonCmd::Param> params) {
    JsonCmd reply = mGameEngine.recvCmd(JsonCmd::create(word, std::move(params)));
    for (const auto& line : reply.messages) printToConsole(line);
    for (const auto& line : reply.prompts) printToConsole(line);
    return reply;
}

void ListScreen::addRow(Rows& rows, std::string label, std::shared_ptr<DisplayObject> control,
                        std::shared_ptr<DisplayObject> icon) {
    rows.push_back(std::make_shared<controls::ListRow>(std::move(label), std::move(control), std::move(icon)));
}

std::shared_ptr<Button> ListScreen::createButton(std::string label, std::string name, std::function<void()> action) {
    auto button = std::make_shared<Button>(std::move(label));
    button->setName(std::move(name));
    listen(button->triggered.connect(std::move(action)));
    return button;
}

std::shared_ptr<TextField> ListScreen::createText(std::string text, double size) {
    auto field = Common::createTextField(size, controls::theme::TEXT, Config::FONT, std::nullopt);
    field->setText(std::move(text));
    // It would otherwise take touches from the margin of the control beside it.
    field->setTouchable(false);
    return field;
}

std::shared_ptr<DisplayObject> ListScreen::createGroup(const std::vector<std::shared_ptr<DisplayObject>>& items,
                                                       VAlign alignment) {
    // With a content scale factor of 2 the gap is 10.
    const double gap = GROUP_GAP * MultipleScreenSizeHelper::i().contentScaleFactor();
    return std::make_shared<controls::HorizontalGroup>(items, gap, alignment);
}

void ListScreen::addResetRow(Rows& rows, std::string label, std::string name, std::function<void()> reset) {
    // The button only asks; the reset itself waits for the answer in confirmReset.
    addRow(rows, std::move(label),
           createButton(_("リセット"), std::move(name), [this, reset = std::move(reset)] { confirmReset(reset); }));
}

void ListScreen::addContactRows(Rows& rows) {
    // Both addresses are looked up at the tap, not when the row is built.
    const auto follow = [] { openInBrowser(DeploymentSettings::i().twitterFollowUrl()); };
    const auto review = [] { openInBrowser(MyAdConfig::getReviewUrl(Config::APP_NAME)); };
    addRow(rows, _("シェア"),
           createGroup({createButton(_("友人に勧める"), "friend", share::recommendFriends),
                        createButton(_("フォローする"), "follow", follow)}));
    addRow(rows, _("レビューを書く"), createButton(_("書　く"), "WriteReview", review));
    addRow(rows, _("追加希望、バグ報告"), createButton(_("Twitterで"), "support", askForSupport));
}

void ListScreen::showNotice(std::string text) {
    const std::vector<Alert::Choice> choices = {{OK}};
    std::make_shared<Alert>(_("アラート"), std::move(text), choices)->open(*this);
}

void ListScreen::confirmReset(const std::function<void()>& reset) {
    // The action holds its own copy of the reset, so it depends neither on the reference passed in
    // nor on the row button that a refresh replaces. The refresh comes second, so that the rows
    // are built from the state after the reset.
    const auto resetAndRefresh = [this, reset] {
        reset();
        refresh();
    };
    // Cancel carries no action, so choosing it neither resets nor refreshes.
    const std::vector<Alert::Choice> choices = {{OK, resetAndRefresh}, {CANCEL}};
    std::make_shared<Alert>(_("アラート"), _("初期状態に戻しますか？"), choices)->open(*this);
}

void ListScreen::onQuit() {
    SoundManager::i().play(sounds::CLICK);
    // A screen that lies under no scene has nothing to pop, and then only the click is heard.
    if (auto* scene = controls::findAncestor<SceneBase>(*this)) scene->popScene();
}

}  // namespace tilvane
