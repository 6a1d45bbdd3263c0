#pragma once

#include <chrono>

#include "base/Descriptor.h"

namespace tilvane::driver {

// The signals to stop, held back from the making of this on for the rest of the run, so that none ends the driver in
// the middle of a request, of its reply or of the writing of the stores. Every wait of the driver watches their
// descriptor instead, and the first one taken ends the requests. The input owns them.
class HeldSignals {
public:
    HeldSignals();

    // Readable once one has come that is not taken yet.
    int descriptor() const { return mSignals.get(); }
    // Takes those that have come.
    void take();

    bool isStopAsked() const { return mTaken > 0; }
    // A second one asks the driver to wait no longer for the readers of its output.
    bool isStopInsisted() const { return mTaken > 1; }
    // When the first was taken.
    std::chrono::steady_clock::time_point stopAskedAt() const { return mStopAskedAt; }

private:
    Descriptor mSignals;
    int mTaken = 0;
    std::chrono::steady_clock::time_point mStopAskedAt;
};

}  // namespace tilvane::driver
