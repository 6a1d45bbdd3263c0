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

    explicit DebugOutput(Sink sink) : mSink(std::move(sink)) {}

    void write(const std::string& line) const { mSink(line); }

private:
    Sink mSink;
};

// Writes the values as one line, separated by blanks.
template <class... Args>
void debugLine(const Args&... args) {
    if (const DebugOutput* output = DebugOutput::find()) {
        output->write(join(std::array<std::string, sizeof...(Args)>{toText(args)...}, " "));
    }
}

// Writes the text as it is, which may be several lines: for a lengthy account of what went right, or of a failure
// that the program tells its user in its own way, such as each failed write of a store.
inline void debugTrace(const std::string& text) {
    if (const DebugOutput* output = DebugOutput::find()) output->write(text);
}

}  // namespace tilvane
