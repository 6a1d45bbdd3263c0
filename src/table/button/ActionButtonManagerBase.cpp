/*
 * Runs a bar of buttons for the human's moves. A subclass fills the slots' options, and show and
 * hide then fade the buttons. A press reaches onButton, which sends a move, raises a notice, or
 * opens a row of tile buttons that each send their own token. The toggle of a slot's button
 * records that the slot is on, and fades and notices share the table's uiTimeline.
 */
#include "table/button/ActionButtonManagerBase.h"

#include "base/GetText.h"
#include "shell/Common.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "table/button/HaiButton.h"

namespace tilvane {
namespace {

constexpr double BUTTON_SCALE = 0.7 * 0.9;
// Narrows the button in x only. The text is widened by the inverse, so it keeps its proportions:
// 0.63 * 0.7 / 0.7 = 0.63 across and 0.63 down.
constexpr double BUTTON_NARROWING = 0.7;
constexpr double LABEL_MARGIN = 8;

// Centres the item of that index in a row of `count` places about `centre`, each `spacing` times its width.
void placeInRow(DisplayObject& item, std::size_t index, std::size_t count, double spacing, Point centre) {
    // Of three items the factors are -1, 0 and 1; of two they are -0.5 and 0.5.
    item.setPosition({centre.x + (index + 0.5 - count / 2.0) * spacing * item.width(), centre.y});
}

std::shared_ptr<ButtonCustom> createBarButton(const std::string& label) {
    auto button = std::make_shared<ButtonCustom>(Common::getTexture("DiscardButtonMC"), label);
    button->setTextStyle({.font = Config::FONT, .size = 30, .color = 0xFFFFFF});
    button->setTextBounds(button->textBounds().inflated(-LABEL_MARGIN, 0));
    button->setTextScaleX(1 / BUTTON_NARROWING);
    button->setDownDark(true);
    Common::setPivot(*button);
    button->setScale(BUTTON_SCALE * BUTTON_NARROWING, BUTTON_SCALE);
    // Hidden and untouchable is the state from which showButton starts a fade-in.
    button->setVisible(false);
    button->setTouchable(false);
    return button;
}

std::vector<TileCode> meldOf(const ActionData& option, TileCode reference) {
    std::vector<TileCode> hais = option.hais;
    // A chi keeps the option's own tiles; other melds repeat the reference tile, giving 3 + 1 = 4
    // tiles for a kan and 2 + 1 = 3 for a pon.
    if (option.code != MoveLetter::Chi) hais.assign(option.code == MoveLetter::Kan ? 3 : 2, reference);
    hais.push_back(reference);
    return hais;
}

}  // namespace

ActionButtonManagerBase::ActionButtonManagerBase(const ButtonTable& table, Send send,
                                                 const std::vector<std::string>& labels)
    : mTable(table),
      mSend(std::move(send)),
      mOptionRow(table.buttonLayer.emplaceChild<Container>()),
      mMessage(std::make_shared<WordView>(15, 0xFFFFFF)) {
    for (const std::string& label : labels) mSlots.push_back({createBarButton(label)});
    // Needs mSlots complete: the click handlers keep references to its elements, which a later
    // push_back could move.
    for (Slot& slot : mSlots) {
        ButtonCustom& button = *slot.button;
        mTable.buttonLayer.addChild(slot.button);
        button.onClick([this, &slot] { onButton(slot); });

        // A press that is given up takes the darkened look with it.
        mListeners +=
            button.mouseOut.connect([&button](const TouchEvent&) { button.setToggleOn(button.isToggleOn()); });
    }
}

double ActionButtonManagerBase::calcButtonY() {
    const auto& screen = MultipleScreenSizeHelper::i();
    // On a height of 800, an aspect of 1.5 gives 664, 1.44 gives 688 and 1.4 gives 728.
    if (screen.aspect() > 1.45) return screen.appRect().height * 0.83;
    return screen.appRect().height * (screen.aspect() > 1.438 ? 0.86 : 0.91);
}

double ActionButtonManagerBase::calcButtonY2() const {
    const PlayerView* human = mTable.players.getHumanPlayer();
    // With no human hand to measure from, the bar goes half a button past the bottom of the game
    // area.
    if (!human) return mTable.gameArea.height + mSlots.front().button->height() / 2;
    const double tiles = MultipleScreenSizeHelper::i().aspect() > 1.5 ? 1.1 : 0.86;
    return (human->y() + tiles * Config::HAI_HEIGHT * human->scaleY()) * mTable.gameLayer.scaleY();
}

void ActionButtonManagerBase::recalcLayout() {
    const Rect& area = mTable.gameArea;
    // Hidden buttons are placed too, so the others do not shift when the options change.
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        placeInRow(*mSlots[i].button, i, mSlots.size(), 1.08, {area.width / 2, calcButtonY()});
    }
    mOptionRow->setPosition({area.width / 2, area.height * 0.72});
    mMessage->setPosition(mTable.gameLayer.at(0.5, 0.74));
}

void ActionButtonManagerBase::show() {
    for (const Slot& slot : mSlots) {
        if (slot.options.empty()) {
            hideButton(*slot.button);
        } else {
            showButton(*slot.button);
        }
    }
}

void ActionButtonManagerBase::hide() {
    // This call is virtual, so a mode that a subclass adds ends here as well.
    disableHaiSelectionMode();
    for (const Slot& slot : mSlots) hideButton(*slot.button);
}

// A button is touchable from the start of its fade-in to the start of its fade-out.
void ActionButtonManagerBase::showButton(ButtonCustom& button) {
    // Already shown or fading in: starting again would drop the alpha back to 0.
    if (button.isTouchable()) return;
    TimeLineCustom& timeline = mTable.uiTimeline;

    // Still fading out from the last decision: that fade must not end by hiding the button.
    if (button.isVisible()) timeline.completeForce();
    timeline.reInit();
    button.setTouchable(true);
    button.setVisible(true);
    button.setAlpha(0);
    timeline.insert(std::make_unique<Tween>(button, 0.05, TweenValues{.alpha = 1}, Ease::Linear));
    timeline.startT();
}

void ActionButtonManagerBase::hideButton(ButtonCustom& button) {
    if (!button.isTouchable()) return;
    // Touch goes off before the fade, so a button on its way out takes no more presses.
    button.setTouchable(false);

    auto fade = std::make_unique<Timeline>();
    // The button stays visible until the fade is over, which is how showButton tells one still
    // fading from a hidden one.
    fade->to(button, 0.2, {.alpha = 0}, Ease::Linear).call([&button] { button.setVisible(false); });
    mTable.uiTimeline.reInit();
    mTable.uiTimeline.insert(std::move(fade));
    mTable.uiTimeline.startT();
}

void ActionButtonManagerBase::onButton(Slot& slot) {
    if (slot.options.empty()) return;

    // A copy: sending it may open the next decision, which replaces the options.
    const ActionData first = slot.options.front();
    // The first option may be a marker instead of a move: NoYaku and Furiten raise a notice and
    // send nothing.
    if (first.code == MoveLetter::NoYaku) {
        showMessage(_("役がありません。"));
    } else if (first.code == MoveLetter::Furiten) {
        showMessage(_("フリテンです。"));
    } else if (first.code == MoveLetter::Win || slot.options.size() == 1) {
        // A win goes out at once even among several options; any other move does so only when it
        // stands alone.
        mSend(first.tonpuStr);
    } else if (slot.button->isToggleOn()) {
        // A second press on the same button closes its row without sending.
        disableHaiSelectionMode();
    } else {
        switchOn(slot);
        openOptionRow(slot);
    }
}

void ActionButtonManagerBase::disableHaiSelectionMode() {
    mOptionRow->removeChildren();
    if (PlayerView* human = mTable.players.getHumanPlayer()) human->setInfoCovered(false);
    for (const Slot& slot : mSlots) slot.button->setToggleOn(false);
}

void ActionButtonManagerBase::switchOn(Slot& slot) {
    // Clearing everything first is what keeps a second button from being on.
    disableHaiSelectionMode();
    slot.button->setToggleOn(true);
}

void ActionButtonManagerBase::openOptionRow(const Slot& slot) {
    // Comes after switchOn, which uncovers the info and empties the row; this method only adds to
    // it.
    mTable.players.getHumanPlayer()->setInfoCovered(true);
    for (std::size_t i = 0; i < slot.options.size(); ++i) {
        const ActionData& option = slot.options[i];
        const auto button = mOptionRow->emplaceChild<HaiButton>(meldOf(option, referenceHai(option)));
        placeInRow(*button, i, slot.options.size(), 1.2, {});
        // The handler holds its own copy of the token, so it does not depend on the slot's options
        // staying in place.
        mListeners += button->mouseDown.connect([this, token = option.tonpuStr](const TouchEvent&) { mSend(token); });
    }
}

void ActionButtonManagerBase::showMessage(const std::string& text) {
    TimeLineCustom& timeline = mTable.uiTimeline;
    // An earlier notice may still be running, and its last step removes this same mMessage, so it
    // is finished before the message is added again.
    timeline.completeForce();
    timeline.reInit();
    mMessage->setText(text);
    mMessage->setAlpha(1);
    mTable.gameLayer.addChild(mMessage);
    timeline.wait(0.5).to(*mMessage, 0.01, {.alpha = 0}, Ease::Linear).call([this] { mMessage->removeFromParent(); });
    timeline.startT();
}

}  // namespace tilvane
