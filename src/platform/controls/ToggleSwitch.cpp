/*
 * Places the knob and the accent track by one share, 0 for off and 1 for on. A slide sets the
 * share directly from the finger. A release settles the stored state first, then glides both parts
 * to the end that matches it.
 */
#include "platform/controls/ToggleSwitch.h"

#include <algorithm>
#include <utility>

#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double WIDTH = 52;
constexpr double HEIGHT = 32;
constexpr double INSET = 3;
constexpr double KNOB = HEIGHT - 2 * INSET;
constexpr double TRAVEL = WIDTH - HEIGHT;

constexpr double knobX(double share) {
    return INSET + share * TRAVEL;
}

}  // namespace

ToggleSwitch::ToggleSwitch(bool selected) : mSelected(selected) {
    emplaceChild<Quad>(WIDTH, HEIGHT, theme::TRACK)->setCornerRadius(HEIGHT / 2);
    mOnTrack = emplaceChild<Quad>(WIDTH, HEIGHT, theme::ACCENT);
    mOnTrack->setCornerRadius(HEIGHT / 2);
    mKnob = emplaceChild<Plate>(theme::WHITE, KNOB / 2, 2);
    mKnob->setSize(KNOB, KNOB);
    mKnob->setY(INSET);
    setSize(WIDTH, HEIGHT);
    showShare(selected ? 1 : 0);
}

void ToggleSwitch::showPressed(bool pressed) {
    mKnob->setColor(pressed ? theme::TINT : theme::WHITE);
}

void ToggleSwitch::onPress(Point at) {
    mPressX = at.x;
}

void ToggleSwitch::onSlide(Point at) {
    mGlide.clear();
    showShare(std::clamp((mSelected ? 1 : 0) + (at.x - mPressX) / TRAVEL, 0.0, 1.0));
}

void ToggleSwitch::onRelease(Release how, Point /*at*/) {
    if (how == Release::Abandon) return;
    // From off, a slide of 5 gives a share of 0.25 and puts the knob at 8, short of the middle at
    // 13, so it returns; a slide of 12 puts it at 15 and switches on.
    const bool selected = how == Release::Tap ? !mSelected : mKnob->x() > knobX(0.5);
    const bool flipped = std::exchange(mSelected, selected) != selected;
    glideHome();
    // Comes last, so that a listener already reads the new state from isSelected().
    if (flipped) changed.emit(selected);
}

void ToggleSwitch::showShare(double share) {
    mKnob->setX(knobX(share));
    mOnTrack->setAlpha(share);
}

void ToggleSwitch::glideHome() {
    const double share = mSelected ? 1 : 0;
    mGlide.clear();
    mGlide.insert(std::make_unique<Tween>(*mKnob, theme::QUICK, TweenValues{.x = knobX(share)}));
    mGlide.insert(std::make_unique<Tween>(*mOnTrack, theme::QUICK, TweenValues{.alpha = share}));
    mGlide.play();
}

}  // namespace tilvane::controls
