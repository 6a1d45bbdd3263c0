#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>

namespace tilvane::controls {
namespace {

constexpr double MAX_STRETCH = 200;
constexpr double FLICK_SECONDS = 0.12;  // the end of a drag that gives the speed
constexpr double MAX_SPEED = 4000;
constexpr double RUSHING_SPEED = 60;
constexpr double RESTING_SPEED = 15;
constexpr double COAST_SECONDS = 0.45;  // in which the speed falls to 1/e
constexpr double SPRING_RATE = 14;
constexpr double RUSHING_STRETCH = 6;
constexpr double RESTING_STRETCH = 0.3;

// Past an end the list gives half as far as it is pulled at first, and never reaches MAX_STRETCH.
double stretchFor(double pull) {
    return MAX_STRETCH * pull / (2 * MAX_STRETCH + std::abs(pull));
}

double pullFor(double stretch) {
    return 2 * MAX_STRETCH * stretch / std::max(1.0, MAX_STRETCH - std::abs(stretch));
}

}  // namespace

double Scroller::withinEnds(double offset) const {
    return std::clamp(offset, 0.0, mMaxOffset);
}

double Scroller::overscroll() const {
    return mOffset - withinEnds(mOffset);
}

bool Scroller::isRushing() const {
    return std::abs(mVelocity) > RUSHING_SPEED || std::abs(overscroll()) > RUSHING_STRETCH;
}

void Scroller::setMaxOffset(double maxOffset) {
    mMaxOffset = std::max(0.0, maxOffset);
    jumpTo(mOffset);
}

void Scroller::jumpTo(double offset) {
    mOffset = withinEnds(offset);
    mVelocity = 0;
}

void Scroller::grab(double fingerY, double time) {
    mVelocity = 0;
    mGrip = withinEnds(mOffset) + pullFor(overscroll()) + fingerY;
    mSamples = {{fingerY, time}};
}

void Scroller::dragTo(double fingerY, double time) {
    const double pulled = mGrip - fingerY;
    mOffset = withinEnds(pulled) + stretchFor(pulled - withinEnds(pulled));
    remember({fingerY, time});
}

void Scroller::remember(Sample sample) {
    // Time moves once a frame, so of one frame's moves only the last says where the finger was at that time.
    if (!mSamples.empty() && mSamples.back().time == sample.time) mSamples.pop_back();
    mSamples.push_back(sample);
    while (sample.time - mSamples.front().time > FLICK_SECONDS) mSamples.pop_front();
}

void Scroller::release(double time) {
    std::erase_if(mSamples, [time](const Sample& sample) { return time - sample.time > FLICK_SECONDS; });
    if (mSamples.size() >= 2 && overscroll() == 0) {
        const Sample first = mSamples.front();
        const Sample last = mSamples.back();
        mVelocity = std::clamp((first.fingerY - last.fingerY) / (last.time - first.time), -MAX_SPEED, MAX_SPEED);
    }
    mSamples.clear();
}

void Scroller::advance(double seconds) {
    const bool isLeaving = (mOffset <= 0 && mVelocity < 0) || (mOffset >= mMaxOffset && mVelocity > 0);
    if (isLeaving || overscroll() != 0) {
        springBack(seconds);
    } else {
        coast(seconds);
    }
    if (std::abs(mVelocity) < RESTING_SPEED && std::abs(overscroll()) < RESTING_STRETCH) jumpTo(mOffset);
}

// It halts at an end for this step and keeps its speed, which the spring then takes up.
void Scroller::coast(double seconds) {
    const double kept = std::exp(-seconds / COAST_SECONDS);
    mOffset = withinEnds(mOffset + mVelocity * COAST_SECONDS * (1 - kept));
    mVelocity *= kept;
}

// A critically damped spring, solved exactly so that a slow frame cannot make it swing.
void Scroller::springBack(double seconds) {
    const double stretch = overscroll();
    const double drift = mVelocity + SPRING_RATE * stretch;
    const double kept = std::exp(-SPRING_RATE * seconds);
    mOffset = withinEnds(mOffset) + (stretch + drift * seconds) * kept;
    mVelocity = (mVelocity - SPRING_RATE * drift * seconds) * kept;
}

}  // namespace tilvane::controls
