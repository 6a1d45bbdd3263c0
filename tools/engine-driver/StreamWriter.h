#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "HeldSignals.h"
#include "base/Descriptor.h"

namespace tilvane::driver {

// Writes to one of the standard streams whole, whatever it is: a file, a pipe, a terminal or a socket, made
// non-blocking by the parent or not. It waits for the stream's reader only beside the signals to stop, and leaves the
// stream's own open file, which the parent may share, as it was.
class StreamWriter {
public:
    enum class Outcome { Written, Stopped, Lost };

    StreamWriter(int stream, HeldSignals& signals);

    // After what is still to be written; nothing once the stream is lost.
    void add(std::string_view bytes);
    // Writes what was added, and waits for the reader for as long as no stop is asked. Stopped: one is, and the reader
    // takes no more now; the rest is kept for finish(), so that the stop can be seen to first.
    Outcome write();
    // Writes what was added, waiting for the reader also after a stop, but then only while it has taken some within
    // the last second, and not once a second stop has come.
    Outcome finish();

    // Why the stream is lost; nothing is written to it then.
    const std::optional<std::string>& whyLost() const { return mWhyLost; }

private:
    enum class Way {
        // A file, which waits for no reader, or an opening of our own, which is non-blocking.
        Write,
        // A socket, which raises no SIGPIPE and waits for nobody this way.
        Send,
        // A pipe or terminal that cannot be opened anew, or the master side of a terminal, which would be a new one.
        WaitFirst,
    };

    Outcome writeQueued(bool isPatient);
    // Whether the stream took some, or a signal cut the write short; the stream is lost when it fails. Told of a
    // hang-up or an error with no room, a write that finds no room fails, or the wait for room would not end.
    bool writeSome(bool isHungUp);
    // How long to wait for room, in milliseconds, or -1 for as long as it takes. None when the driver must not wait
    // any longer: the stream is lost then, or a stop is asked and `isPatient` is false.
    std::optional<int> waitLimit(bool isPatient);
    // Whether the stream tells of room, or of a hang-up or an error, which `isHungUp` tells apart.
    bool waitForRoom(int timeout, bool& isHungUp);
    Outcome lose(std::string reason);

    HeldSignals& mSignals;
    Way mWay = Way::Write;
    Descriptor mOwn;
    int mNumber;
    std::string mQueued;
    std::size_t mWritten = 0;
    std::chrono::steady_clock::time_point mLastTakenAt;
    std::optional<std::string> mWhyLost;
};

}  // namespace tilvane::driver
