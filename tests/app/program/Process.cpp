/*
 * Starts a program with its stdout and stderr joined in one pipe, and follows it by polling. The
 * pipe is drained into a growing string, and the exit status, once collected, is kept. Waiting
 * alternates between both until a condition holds, the program has ended or the time is up.
 * Finishing is such a wait for the end.
 */
#include "app/program/Process.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tilvane::test {
namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{10};
// Only a failing test waits this long.
constexpr std::chrono::minutes PATIENCE{2};

// The pointers lead into the strings themselves, so `words` must outlive them unchanged. The null
// ends the list, as exec expects.
std::vector<char*> pointersTo(Process::Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child. The death signal is tied to the thread that forked, so that thread
// must outlive the program. execvpe searches the test's own PATH, not the one in `environment`. A
// failed start shows as exit code 127, with the reason in the output.
[[noreturn]] void become(char* const* command, char* const* environment, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (chdir("/") == 0) execvpe(command[0], command, environment);
    std::perror(command[0]);
    _exit(127);
}

}  // namespace

Process::Process(Words command, Words environment) : mName(command.front()) {
    // The graphics driver would find the user's home folder for its cache even without HOME.
    environment.emplace_back("MESA_SHADER_CACHE_DISABLE=true");
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(environment);
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (mId = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), mName);
    }
    if (mId == 0) become(arguments.data(), variables.data(), ends[1]);
    close(ends[1]);
    mPipe = ends[0];
    // Lets output() return when the pipe is empty instead of blocking.
    fcntl(mPipe, F_SETFL, O_NONBLOCK);
}

Process::~Process() {
    send(SIGKILL);
    if (!mExitCode) waitpid(mId, nullptr, 0);
    close(mPipe);
}

const std::string& Process::output() {
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(mPipe, buffer.data(), buffer.size())) > 0;) {
        mOutput.append(buffer.data(), count);
    }
    return mOutput;
}

int Process::timesSaid(const std::string& text) {
    int times = 0;
    for (auto at = output().find(text); at != std::string::npos; at = mOutput.find(text, at + 1)) ++times;
    return times;
}

void Process::send(int signal) const {
    // Once the process is reaped, its id may belong to another one.
    if (!mExitCode) kill(mId, signal);
}

bool Process::hasEnded() {
    int status = 0;
    if (!mExitCode && waitpid(mId, &status, WNOHANG) == mId) {
        // Exit code 3 gives 3, and SIGTERM, signal 15, gives -15.
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return mExitCode.has_value();
}

void Process::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
        // Checked before the pipe is drained, so the condition gets one last look at everything
        // the process wrote before its end.
        const bool isLastChance = hasEnded() || std::chrono::steady_clock::now() > deadline;
        output();  // A full pipe would hold the process up.
        if (condition()) return;
        if (isLastChance) {
            std::string message = "Waited in vain for " + what + ". " + mName;
            message += mExitCode ? " ended with " + std::to_string(*mExitCode) : " is still running";
            message += ":\n";
            message += output();
            throw std::runtime_error(message);
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

Process::Outcome Process::finish() {
    waitUntil("the end", [this] { return hasEnded(); });
    return {mExitCode.value(), output()};
}

void runTool(Process::Words command, Process::Words environment) {
    const std::string name = command.front();
    const auto [exitCode, output] = Process(std::move(command), std::move(environment)).finish();
    if (exitCode != 0) throw std::runtime_error(name + " failed:\n" + output);
}

}  // namespace tilvane::test
