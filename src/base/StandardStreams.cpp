#include "base/StandardStreams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "base/Descriptor.h"

namespace tilvane {

// Each is opened in turn from the lowest, and an opening takes the lowest free number: every stream below the one at
// hand is open by then, so that it takes that stream's own number. It is left open at exec, as a standard stream is,
// for whatever the program starts.
bool openClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        if (retryOnSignal([] { return ::open("/dev/null", O_RDWR | O_NOCTTY); }) < 0) return false;
    }
    return true;
}

}  // namespace tilvane
