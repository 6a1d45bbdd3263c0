/*
 * Builds a message from two texts and one button per choice, then stacks them in a body of fixed
 * width. The constructor makes the children and placeBody sizes them, so the body's height follows
 * from how the texts wrap.
 */
#include "platform/controls/Alert.h"

#include <algorithm>

#include "platform/controls/Layout.h"

namespace tilvane::controls {
namespace {

constexpr double SHADE_ALPHA = 0.5;
constexpr double WIDTH = 280;
constexpr double INSET = 14;
constexpr double GAP = 8;
constexpr double BUTTON_HEIGHT = 40;

}  // namespace

Alert::Alert(std::string title, std::string text, const std::vector<Choice>& choices)
    : Overlay(theme::CARD, SHADE_ALPHA),
      mTitle(body().emplaceChild<TextField>(std::move(title), theme::ALERT_TITLE)),
      mText(body().emplaceChild<TextField>(std::move(text), theme::ALERT_TEXT)) {
    for (const Choice& choice : choices) {
        const auto button =
            body().emplaceChild<Button>(choice.label, mButtons.empty() ? Button::PRIMARY : Button::TINTED);
        mButtons.push_back(button);
        // The action is copied, since the choices belong to the caller, and it runs after close().
        mListeners += button->triggered.connect([this, action = choice.action] {
            close();
            if (action) action();
        });
    }
}

void Alert::placeBody() {
    const double inner = WIDTH - 2 * INSET;
    double top = INSET;
    for (const auto& field : {mTitle, mText}) {
        field->setWrapWidth(inner);
        align(*field, {INSET, top, inner, 0}, HAlign::Center, VAlign::Top);
        top += field->height() + GAP;
    }

    // With the gap that the last text left, the buttons stand 16 below it.
    top += GAP;
    // One gap too many is added and then taken off each button. Two buttons get a pitch of (252 +
    // 8) / 2 = 130 and a width of 122, so they end at 266, one inset short of 280.
    const double pitch = (inner + GAP) / std::max<std::size_t>(1, mButtons.size());
    double left = INSET;
    for (const auto& button : mButtons) {
        button->setSize(pitch - GAP, BUTTON_HEIGHT);
        button->setPosition({left, top});
        left += pitch;
    }

    body().setSize(WIDTH, top + BUTTON_HEIGHT + INSET);
    // On a very low screen it shrinks, since its buttons are the only way out.
    body().setScale(std::min(1.0, area().height / body().area().height));
    align(body(), area());
}

}  // namespace tilvane::controls
