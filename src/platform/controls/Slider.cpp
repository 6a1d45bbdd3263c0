/*
 * Turns touches into whole values within a range and draws the thumb and the fill from the value.
 * A press notes how the thumb was caught, slides and taps propose a value, and `change` is the one
 * place that stores it, lays out and tells the listeners.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Layout.h"
#include "platform/controls/Theme.h"

namespace tilvane::controls {
namespace {

constexpr double WIDTH = 134;
constexpr double THUMB = 26;
constexpr double TRACK_HEIGHT = 5;
constexpr double GRIP_REACH = 18;

}  // namespace

Slider::Slider(Range range, int value)
    : mRange(range),
      mValue(std::clamp(value, range.minimum, range.maximum)),
      mTrack(emplaceChild<Quad>(0, 0, theme::TRACK)),
      mFill(emplaceChild<Quad>(0, 0, theme::ACCENT)),
      mThumb(emplaceChild<Plate>(theme::WHITE, THUMB / 2, 3)) {
    mTrack->setCornerRadius(TRACK_HEIGHT / 2);
    mFill->setCornerRadius(TRACK_HEIGHT / 2);
    mThumb->setSize(THUMB, THUMB);
    // With the pivot in the middle, the thumb's x is its centre, and it grows evenly when pressed.
    mThumb->setPivot(mThumb->area().centre());
    setSize(WIDTH, THUMB);
}

Point Slider::thumbCentre(int value) const {
    // The centre travels from 13 to 121 at a width of 134, so 25 in a range of 0 to 100 lies at
    // 40. The `max` keeps a range of a single value from dividing by zero.
    const double share = static_cast<double>(value - mRange.minimum) / std::max(1, mRange.maximum - mRange.minimum);
    return {THUMB / 2 + share * (area().width - THUMB), area().height / 2};
}

int Slider::valueAt(double x) const {
    // The inverse of `thumbCentre`; a finger past either end gives the end value.
    const double share = std::clamp((x - THUMB / 2) / (area().width - THUMB), 0.0, 1.0);
    return mRange.minimum + static_cast<int>(std::lround(share * (mRange.maximum - mRange.minimum)));
}

void Slider::layout() {
    mThumb->setPosition(thumbCentre(mValue));
    mTrack->setSize(area().width, TRACK_HEIGHT);
    // The fill ends under the thumb's centre, so the thumb is placed first.
    mFill->setSize(mThumb->x(), TRACK_HEIGHT);
    align(*mTrack, area());
    align(*mFill, area(), HAlign::Left);
}

void Slider::showPressed(bool pressed) {
    mThumb->setColor(pressed ? theme::TINT : theme::WHITE);
    mThumb->setScale(pressed ? 1.1 : 1);
}

void Slider::onPress(Point at) {
    const double offset = at.x - mThumb->x();
    // Within reach the offset is kept, so the thumb does not jump to the finger. Farther off there
    // is no grip, and a slide brings its centre there.
    mGrip = std::abs(offset) <= GRIP_REACH ? std::optional(offset) : std::nullopt;
}

void Slider::onSlide(Point at) {
    change(valueAt(at.x - mGrip.value_or(0)));
}

void Slider::onRelease(Release how, Point at) {
    if (how == Release::Abandon) return;
    // A tap beside the thumb moves it by a page at most: from 50 with a page of 10, a tap at 80
    // gives 60.
    if (how == Release::Tap && !mGrip) change(std::clamp(valueAt(at.x), mValue - mRange.page, mValue + mRange.page));
    released.emit();
}

void Slider::change(int value) {
    if (value == mValue) return;
    mValue = value;
    layout();
    changed.emit(value);
}

}  // namespace tilvane::controls
