#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "HeldSignals.h"

namespace tilvane::driver {

// The lines of the standard input, until it ends or SIGTERM, SIGINT or SIGHUP asks the driver to stop. From the making
// of this on, those signals are held back for the rest of the run (see HeldSignals). One that came is seen at the next
// line asked for, whether that line was read already or is still awaited, and so is one that a wait for the readers
// of the output took.
class InputLines {
public:
    // The next line, without its end; none once the input has ended or a stop was asked.
    std::optional<std::string> next();

    HeldSignals& signals() { return mSignals; }

private:
    void readMore();

    HeldSignals mSignals;
    // What was read; the lines before `mStart` were given already, and no line ends between `mStart` and `mSearched`.
    std::string mRead;
    std::size_t mStart = 0;
    std::size_t mSearched = 0;
    bool mIsAtEnd = false;
};

}  // namespace tilvane::driver
