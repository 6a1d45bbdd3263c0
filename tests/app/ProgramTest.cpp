// The built program, from outside: a copy of it and of its assets, started from another folder.

#include <csignal>
#include <cstdio>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/TestFolders.h"

namespace tilvane::test {
namespace {

namespace fs = std::filesystem;

// Names the drivers for the run, which otherwise inherits no environment. Without them the program
// finds no display, as one refusal below checks.
constexpr const char* NO_DEVICES = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none";

// One run. Its shell first prints the process id that the program then takes over.
class Process {
public:
    Process(const fs::path& root, const std::string& environment, const std::string& arguments) {
        // Starting in / keeps the program from finding its assets through the current folder, and
        // env -i keeps the tester's own settings out. Each exec keeps the process id, so the
        // number echoed first is the program's. Errors are joined to the output to be read in one
        // stream.
        const std::string command = "cd / && echo $$ && exec env -i XDG_DATA_HOME='" + root.string() + "' " +
                                    environment + " '" + root.string() + "/bin/tilvane' " + arguments + " 2>&1";
        mOutput = popen(command.c_str(), "r");
        // Must come before any other read, as the id is the first line.
        mId = std::stoi(readLine());
    }

    // Empty at the end.
    std::string readLine() {
        std::string line;
        // The newline is kept, so a blank line of output is "\n" and only the end of the output
        // gives an empty string. finish() and the wait for a signal rely on that.
        for (int byte = 0; byte != '\n' && (byte = std::fgetc(mOutput)) != EOF;) line += static_cast<char>(byte);
        return line;
    }

    void send(int signal) const { kill(mId, signal); }

    // The exit code, or -1 after a crash, and the rest of the output.
    std::pair<int, std::string> finish() {
        std::string output;
        for (std::string line; !(line = readLine()).empty();) output += line;
        // Closes the pipe and collects the exit status, so finish() is to be called once, as the
        // last use.
        const int status = pclose(mOutput);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

private:
    FILE* mOutput;
    pid_t mId;
};

class ProgramTest : public testing::Test {
protected:
    // Rebuilds the installed layout, bin beside share/tilvane, so that the program must find its
    // assets from its own place.
    ProgramTest() {
        fs::create_directories(root / "bin");
        fs::create_directories(assets);
        fs::copy(assetDir() / "../../bin/tilvane", root / "bin");
        fs::copy(assetDir(), assets, fs::copy_options::recursive);
    }

    void expectRefusal(const std::string& environment, const std::string& arguments, const std::string& reason) {
        const auto [code, output] = Process(root, environment, arguments).finish();
        // A crash gives -1, so it does not pass for a refusal.
        EXPECT_GT(code, 0) << reason;
        // The pattern must match the whole output, so a second line fails it.
        EXPECT_THAT(output, testing::MatchesRegex("tilvane: [^\n]*" + reason + "[^\n]*\n"));
    }

    TempFolder folder;
    fs::path root = folder.path();
    fs::path assets = root / "share/tilvane";
};

TEST_F(ProgramTest, AnswersHelpAndVersionWithoutADisplay) {
    using testing::HasSubstr, testing::Pair;
    EXPECT_THAT(Process(root, "", "--help").finish(), Pair(0, HasSubstr("--data-dir DIR")));
    EXPECT_THAT(Process(root, "", "--version").finish(), Pair(0, HasSubstr("tilvane 1.")));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    // No height, an empty height, a zero, a third number, and a height too large for an int.
    for (const char* size : {"480", "480x", "0x854", "480x854x2", "480x99999999999"}) {
        expectRefusal(NO_DEVICES, std::string("--size ") + size, "--size");
    }
    expectRefusal(NO_DEVICES, "--colour", "--colour");
    expectRefusal(NO_DEVICES, "--device toaster", "toaster");
    expectRefusal(NO_DEVICES, "--data-dir /dev/null/data", "data folder");
    expectRefusal("", "", "no display");
    // The atlas stays removed in the second pass, so the message must name the font although both
    // are missing.
    for (const char* file : {"atlas/pai.png", "fonts/migmix-1p-bold.ttf"}) {
        fs::remove(assets / file);
        expectRefusal(NO_DEVICES, "", file);
    }
}

TEST_F(ProgramTest, EndsCleanlyOnASignal) {
    for (const auto& [signal, device] : {std::pair{SIGTERM, "desktop"}, {SIGINT, "iphone"}}) {
        Process process(root, NO_DEVICES, std::string("--verbose --size 320x480 --device ") + device);
        // Waits for a line that tells that the stage is up, so the signal does not come too early.
        // An empty line means that the program has already ended, and stops the wait.
        std::string line = process.readLine();
        while (!line.empty() && line != "onStageResize\n") line = process.readLine();
        process.send(signal);
        EXPECT_EQ(process.finish().first, 0) << device;
    }
    // The runs were given root as XDG_DATA_HOME, so the data folder belongs directly under it.
    EXPECT_TRUE(fs::is_directory(root / "tilvane")) << "the user's data folder";
}

}  // namespace
}  // namespace tilvane::test
