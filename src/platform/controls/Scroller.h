#pragma once

#include <deque>

namespace tilvane::controls {

// The motion of a list, which owns it: it follows a finger, coasts when let go, and stretches past its ends and
// springs back. The offset runs from 0 at the top to the maximum at the bottom; times are seconds.
class Scroller {
public:
    double offset() const { return mOffset; }
    double maxOffset() const { return mMaxOffset; }
    void setMaxOffset(double maxOffset);

    // How far the offset lies before the top (negative) or past the bottom.
    double overscroll() const;

    // Stops any motion and goes there, within the ends.
    void jumpTo(double offset);

    void grab(double fingerY, double time);
    void dragTo(double fingerY, double time);
    void release(double time);

    void advance(double seconds);
    bool isAtRest() const { return mVelocity == 0 && overscroll() == 0; }

    // Too lively for anyone to be aiming at a row.
    bool isRushing() const;

private:
    struct Sample {
        double fingerY;
        double time;
    };

    double withinEnds(double offset) const;
    void remember(Sample sample);
    void coast(double seconds);
    void springBack(double seconds);

    double mOffset = 0;
    double mMaxOffset = 0;
    double mVelocity = 0;
    double mGrip = 0;  // the unstretched offset plus the finger's y, which a drag keeps constant
    std::deque<Sample> mSamples;
};

}  // namespace tilvane::controls
