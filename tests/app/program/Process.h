#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tilvane::test {

// Another program, started in the root folder with nothing of the test's environment, so that the user's display,
// locale and data are out of its reach. It is killed when this object goes, or the test does.
class Process {
public:
    using Words = std::vector<std::string>;

    struct Outcome {
        int exitCode = 0;  // The signal's number, negated, when one ended the process.
        std::string output;
    };

    // The environment's entries are NAME=VALUE.
    explicit Process(Words command, Words environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Its stdout and stderr so far.
    const std::string& output();
    // How often `text` stands in that.
    int timesSaid(const std::string& text);
    void send(int signal) const;
    pid_t id() const { return mId; }

    // Throws, with the output, when the process ends first or an unreasonable time passes.
    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    Outcome finish();

private:
    bool hasEnded();

    std::string mName;
    pid_t mId = 0;
    int mPipe = -1;
    std::string mOutput;
    std::optional<int> mExitCode;
};

// Runs a helper program to its end. Throws when it fails.
void runTool(Process::Words command, Process::Words environment = {});

}  // namespace tilvane::test
