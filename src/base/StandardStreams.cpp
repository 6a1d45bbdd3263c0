#include "base/StandardStreams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "base/Descriptor.h"

namespace tilvane {

// Each is opened in turn, and the lowest free number is the one taken, so that each takes its stream's own number. It
// is left open at exec, as a standard stream is, for whatever the program starts.
bool openClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        const int number = retryOnSignal([] { return ::open("/dev/null", O_RDWR | O_NOCTTY); });
        if (number < 0) return false;
        if (number != stream) {
            const int moved = ::dup2(number, stream);
            ::close(number);
            if (moved < 0) return false;
        }
    }
    return true;
}

}  // namespace tilvane
