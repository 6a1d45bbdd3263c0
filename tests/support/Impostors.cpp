/*
 * Puts things that are no ordinary files at a given path and runs a check under a time limit.
 * plant() clears the path and then creates the chosen kind. checkPromptly() forks, lets the child
 * report through its exit code, and turns that code, or the signal that ended the child, into
 * words.
 */
#include "support/Impostors.h"

#include <csignal>
#include <exception>
#include <system_error>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tilvane::test {
namespace {

namespace fs = std::filesystem;

// A sanitizer build loads a picture or a font in well under a second.
constexpr unsigned PATIENCE_SECONDS = 10;

void makeFifo(const fs::path& file) {
    if (::mkfifo(file.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), file.string());
}

}  // namespace

std::string describe(Impostor impostor) {
    switch (impostor) {
        case Impostor::Fifo: return "a FIFO";
        case Impostor::Folder: return "a folder";
        case Impostor::LinkToFifo: return "a link to a FIFO";
        case Impostor::LinkToDevice: return "a link to /dev/zero";
        case Impostor::LinkLoop: return "a link to itself";
    }
    return "?";
}

void plant(Impostor impostor, const fs::path& file) {
    // Removes a link itself and not what it points to, so /dev/zero is left alone.
    fs::remove_all(file);
    switch (impostor) {
        case Impostor::Fifo: return makeFifo(file);
        case Impostor::Folder: return (void)fs::create_directory(file);
        case Impostor::LinkToFifo: {
            // The FIFO sits beside the file. One from an earlier call is removed first, because
            // mkfifo fails on an existing name.
            const fs::path fifo = file.string() + ".fifo";
            fs::remove(fifo);
            makeFifo(fifo);
            return fs::create_symlink(fifo, file);
        }
        case Impostor::LinkToDevice: return fs::create_symlink("/dev/zero", file);
        // The bare name is looked up in the link's own folder, which leads back to the link.
        case Impostor::LinkLoop: return fs::create_symlink(file.filename(), file);
    }
}

std::string checkPromptly(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // The child leaves by _exit, because returning would run the rest of the tests a second time
    // and a normal exit would repeat the parent's cleanup.
    if (child == 0) {
        ::alarm(PATIENCE_SECONDS);
        int code = 2;
        try {
            code = check() ? 0 : 1;
        } catch (const std::exception&) {
            code = 3;
        }
        ::_exit(code);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is tried again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An alarm that is not handled ends the process, so running out of time appears here as
    // SIGALRM.
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "still waiting after " + std::to_string(PATIENCE_SECONDS) + " s"
                                           : "ended by signal " + std::to_string(WTERMSIG(status));
    }
    switch (WEXITSTATUS(status)) {
        case 0: return "held";
        case 1: return "did not hold";
        case 3: return "threw";
        default: return "ended with " + std::to_string(WEXITSTATUS(status));
    }
}

}  // namespace tilvane::test
