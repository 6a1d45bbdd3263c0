#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/Descriptor.h"

namespace tilvane::driver {

// The lines of the standard input, until it ends or SIGTERM, SIGINT or SIGHUP asks the driver to stop. From the making
// of this on, those signals are held back for the rest of the run, so that none ends the driver in the middle of a
// request, of its reply or of the writing of the stores at the end. One that came is seen at the next line asked for,
// whether that line was read already or is still awaited.
class InputLines {
public:
    InputLines();

    // The next line, without its end; none once the input has ended or a stop was asked.
    std::optional<std::string> next();

private:
    void readMore();

    // Readable once one of the signals is pending.
    Descriptor mSignals;
    // What was read; the lines before `mStart` were given already, and no line ends between `mStart` and `mSearched`.
    std::string mRead;
    std::size_t mStart = 0;
    std::size_t mSearched = 0;
    bool mIsAtEnd = false;
};

}  // namespace tilvane::driver
