#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/Format.h"
#include "base/Service.h"

namespace tilvane {

// Where diagnostics go. A program or a test that wants them owns one; without it they are dropped.
class DebugOutput : public Service<DebugOutput> {
public:
    using Sink = std::function<void(const std::string& line)>;

    enum class Traces { Dropped, Written };

    explicit DebugOutput(Sink sink, Traces traces = Traces::Written) : mSink(std::move(sink)), mTraces(traces) {}

    void write(const std::string& line) const { mSink(line); }
    void trace(const std::string& text) const {
        if (mTraces == Traces::Written) write(text);
    }

private:
    Sink mSink;
    Traces mTraces;
};

// Writes the values as one line, separated by blanks.
template <class... Args>
void debugLine(const Args&... args) {
    if (const DebugOutput* output = DebugOutput::find()) {
        output->write(join(std::array<std::string, sizeof...(Args)>{toText(args)...}, " "));
    }
}

// For a lengthy account of what went right, or of a failure that the program tells its user in its own way, such as
// each failed write of a store: a program may drop it while it still shows what else went wrong.
inline void debugTrace(const std::string& text) {
    if (const DebugOutput* output = DebugOutput::find()) output->trace(text);
}

}  // namespace tilvane
