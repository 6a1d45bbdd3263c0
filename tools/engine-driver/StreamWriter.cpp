#include "StreamWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvane::driver {
namespace {

// After a stop, a reader that takes nothing for this long is taken to read no more.
constexpr std::chrono::seconds PATIENCE{1};

}  // namespace

// A regular file waits for no reader, and takes plain writes. A pipe, a FIFO or a terminal is opened anew through
// /proc as an open file of our own, which can be non-blocking without the parent's becoming so.
StreamWriter::StreamWriter(int stream, HeldSignals& signals) : mSignals(signals), mNumber(stream) {
    struct stat status {};
    if (::fstat(stream, &status) != 0) return;
    if (S_ISSOCK(status.st_mode)) {
        mWay = Way::Send;
        return;
    }
    if (!S_ISFIFO(status.st_mode) && ::isatty(stream) != 1) return;
    // Opened anew, the master side of a terminal would be a new terminal.
    if (int number = 0; ::ioctl(stream, TIOCGPTN, &number) == 0) {
        mWay = Way::WaitFirst;
        return;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(stream);
    mOwn =
        Descriptor(retryOnSignal([&] { return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (mOwn.isOpen()) {
        mNumber = mOwn.get();
    } else if (errno == ENXIO) {
        // A FIFO that nobody reads any more.
        lose(std::strerror(EPIPE));
    } else {
        mWay = Way::WaitFirst;
    }
}

void StreamWriter::add(std::string_view bytes) {
    if (!mWhyLost) mQueued += bytes;
}

StreamWriter::Outcome StreamWriter::write() {
    return writeQueued(false);
}

StreamWriter::Outcome StreamWriter::finish() {
    return writeQueued(true);
}

StreamWriter::Outcome StreamWriter::writeQueued(bool isPatient) {
    // Each write is tried before the driver waits, except where only a wait for room keeps the write from blocking.
    bool isReady = mWay != Way::WaitFirst;
    bool isHungUp = false;
    while (!mWhyLost && mWritten < mQueued.size()) {
        if (isReady && writeSome(isHungUp)) {
            isReady = mWay != Way::WaitFirst;
            continue;
        }
        if (mWhyLost) break;
        const std::optional<int> timeout = waitLimit(isPatient);
        if (!timeout) {
            if (mWhyLost) break;
            return Outcome::Stopped;
        }
        isReady = waitForRoom(*timeout, isHungUp);
    }
    if (mWhyLost) return Outcome::Lost;
    mQueued.clear();
    mWritten = 0;
    return Outcome::Written;
}

bool StreamWriter::writeSome(bool isHungUp) {
    const char* const start = mQueued.data() + mWritten;
    const std::size_t size = mQueued.size() - mWritten;
    ssize_t count = 0;
    switch (mWay) {
        case Way::Write: count = ::write(mNumber, start, size); break;
        case Way::Send: count = ::send(mNumber, start, size, MSG_DONTWAIT | MSG_NOSIGNAL); break;
        // Once there is room, a pipe takes this much whole without blocking.
        case Way::WaitFirst: count = ::write(mNumber, start, std::min<std::size_t>(size, PIPE_BUF)); break;
    }
    if (count > 0) {
        mWritten += static_cast<std::size_t>(count);
        mLastTakenAt = std::chrono::steady_clock::now();
        return true;
    }
    if (count < 0 && errno == EINTR) return true;
    // A file that takes nothing and tells no reason would be written to for ever.
    if (count == 0) {
        lose(std::strerror(EIO));
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        lose(std::strerror(errno));
    } else if (isHungUp) {
        lose(std::strerror(EPIPE));
    }
    return false;
}

std::optional<int> StreamWriter::waitLimit(bool isPatient) {
    if (!mSignals.isStopAsked()) return -1;
    if (!isPatient) return std::nullopt;
    if (mSignals.isStopInsisted()) {
        lose("a second signal to stop came while it waited for its reader");
        return std::nullopt;
    }
    const auto deadline = std::max(mSignals.stopAskedAt(), mLastTakenAt) + PATIENCE;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        lose("its reader took no more of it for a second after the signal to stop");
        return std::nullopt;
    }
    return static_cast<int>(left.count());
}

bool StreamWriter::waitForRoom(int timeout, bool& isHungUp) {
    std::array<pollfd, 2> watched = {{{.fd = mNumber, .events = POLLOUT, .revents = 0},
                                      {.fd = mSignals.descriptor(), .events = POLLIN, .revents = 0}}};
    if (::poll(watched.data(), watched.size(), timeout) < 0) {
        if (errno != EINTR) lose(std::strerror(errno));
        return false;
    }
    if (watched[1].revents != 0) mSignals.take();
    isHungUp = (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 && (watched[0].revents & POLLOUT) == 0;
    return watched[0].revents != 0;
}

StreamWriter::Outcome StreamWriter::lose(std::string reason) {
    mWhyLost = std::move(reason);
    mQueued.clear();
    mWritten = 0;
    return Outcome::Lost;
}

}  // namespace tilvane::driver
