#include "InputLines.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <unistd.h>

namespace tilvane::driver {

std::optional<std::string> InputLines::next() {
    for (;;) {
        if (mSignals.isStopAsked()) return std::nullopt;
        const std::size_t end = mRead.find('\n', mSearched);
        mSearched = end == std::string::npos ? mRead.size() : end;
        // The last line may lack its end.
        const bool hasLine = end != std::string::npos || (mIsAtEnd && mStart < mRead.size());
        const bool mustWait = !hasLine && !mIsAtEnd;
        std::array<pollfd, 2> watched = {{{.fd = mSignals.descriptor(), .events = POLLIN, .revents = 0},
                                          {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0}}};
        // Even with a line at hand, the signals are looked at first.
        if (::poll(watched.data(), mustWait ? 2 : 1, mustWait ? -1 : 0) < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        if (watched[0].revents != 0) {
            mSignals.take();
            continue;
        }
        if (hasLine) {
            std::string line = mRead.substr(mStart, mSearched - mStart);
            mStart = mSearched = std::min(mSearched + 1, mRead.size());
            return line;
        }
        if (mIsAtEnd) return std::nullopt;
        if (watched[1].revents != 0) readMore();
    }
}

// Read only once the input is ready, this waits, and keeps a signal waiting, only while another reader of the same
// input has taken what was ready.
void InputLines::readMore() {
    // The lines given are dropped only now, so that many short ones read at once are not each moved.
    mRead.erase(0, mStart);
    mSearched -= mStart;
    mStart = 0;
    std::array<char, 1 << 16> chunk;
    const ssize_t count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
    if (count > 0) mRead.append(chunk.data(), static_cast<std::size_t>(count));
    // As with std::getline, an input that cannot be read has ended.
    mIsAtEnd = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
}

}  // namespace tilvane::driver
