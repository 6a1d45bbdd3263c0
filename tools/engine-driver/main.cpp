// Drives the game's logic from a script: one JSON request a line in, one JSON reply a line out.

#include <algorithm>
#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "CmdRequest.h"
#include "ErrorLines.h"
#include "InputLines.h"
#include "JudgeRequest.h"
#include "StreamWriter.h"
#include "base/DataFolderLock.h"
#include "base/DebugOutput.h"
#include "base/Format.h"
#include "base/StandardStreams.h"

namespace {

constexpr int EXIT_USAGE = 2;

using namespace tilvane::driver;
using tilvane::DataFolderLock;
using tilvane::DebugOutput;
using tilvane::LocalStore;

Json parseRequest(const std::string& line) {
    // Copying a JSON value recurses, so unbounded nesting could overflow the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        constexpr int MAX_DEPTH = 16;
        if (depth > MAX_DEPTH) throw std::invalid_argument("JSON の入れ子が深すぎます");
        return true;
    };
    Json request = Json::parse(line, limitDepth, /*allow_exceptions=*/false);
    if (!request.is_object()) throw std::invalid_argument("JSON のオブジェクトではありません");
    return request;
}

Json answer(const std::string& line, CmdRequest& commands) {
    try {
        const Json request = parseRequest(line);
        if (request.contains("judge")) return answerJudge(request["judge"]);
        if (request.contains("cmd")) return commands.answer(request);
        throw std::invalid_argument("不明なリクエストです");
    } catch (const tilvane::StoreUnavailable&) {
        // A condition of the process, not of the request: no reply could say what the store holds.
        throw;
    } catch (const std::exception& error) {
        return {{"result", false}, {"error", error.what()}};
    }
}

// The first failure of each file is told at once; each later save tries again.
void tellFailedWrite(const std::filesystem::path& file, const std::string& reason) {
    std::cerr << "engine-driver: " << file.string()
              << " could not be written, so it is kept until a later save can write it: " << reason << '\n';
}

void tellSetAside(const std::filesystem::path& file, const std::string& reason, const std::filesystem::path& keptAs) {
    std::cerr << "engine-driver: " << file.string() << " cannot be used, so it is kept as " << keptAs.string()
              << " and the store starts empty: " << reason << '\n';
}

void tellMovedAside(const std::filesystem::path& place, const std::filesystem::path& keptAs) {
    std::cerr << "engine-driver: " << place.string() << " stood in the way of a write, so it is kept as "
              << keptAs.string() << '\n';
}

// The file may well be sound, and the next run read it.
void tellUnavailable(const tilvane::StoreUnavailable& unavailable) {
    std::cerr << "engine-driver: " << unavailable.file().string()
              << " cannot be read, so it is left as it is and the driver ends: " << unavailable.reason() << '\n';
}

void tellUnwritten(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files) {
        std::cerr << "engine-driver: " << file.string()
                  << " was still unwritten at the end, so what was kept for it is lost\n";
    }
}

// Past the file-size limit, or into a pipe that nobody reads any more, a write then fails instead of ending the driver.
// The stores and the replies are checked; the debug output may be cut short. A program started from here would
// inherit the signals ignored, but the driver starts none.
void goOnWhenAWriteFails() {
    for (const int number : {SIGXFSZ, SIGPIPE}) std::signal(number, SIG_IGN);
}

// Every line on stderr names the program, since a client may mix it with its own, and a text may hold several.
void tellLines(const std::string& text) {
    std::string lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.append("engine-driver: ").append(text, start, end - start).append("\n");
        start = end + 1;
    }
    std::cerr << lines;
}

// Each program writes the stores whole from what it holds, so a second one on the folder would undo the first's counts.
DataFolderLock ownDataDir(const std::string& dataDir) {
    DataFolderLock lock(dataDir);
    if (const auto& held = lock.heldLockFile()) {
        throw std::runtime_error(tilvane::join(held->describe(dataDir), "\n"));
    }
    if (lock.isHeldElsewhere()) throw std::runtime_error(DataFolderLock::describeInUse(dataDir));
    if (const auto& reason = lock.whyUnwritable()) {
        std::cerr << "engine-driver: the data folder cannot be written, so nothing will be kept: " << *reason << '\n';
    }
    if (const auto& reason = lock.whyUnlocked()) {
        std::cerr
            << "engine-driver: the data folder cannot be locked, so a second program on it would not be kept out: "
            << *reason << '\n';
    }
    if (const auto& reason = lock.whyLockFileUnwritable()) {
        std::cerr << "engine-driver: the lock file can only be read, so its locks keep out no program on another "
                     "machine that can only read it too, and perhaps none on this one through another mount: "
                  << *reason << '\n';
    }
    return lock;
}

int run(int argc, char** argv) {
    CLI::App app(
        "Answers JSON requests to Tilvane's game logic, one a line, until its input ends, a reply cannot be "
        "written, or SIGTERM, SIGINT or SIGHUP comes.",
        "engine-driver");
    app.footer(
        "Ends with 0; with 1 when a store stays unwritten, a reply is lost, another program keeps the data "
        "folder, or another error stops it; with 2 for a command line that cannot be used.");
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "The folder of the stores")->required();
    bool isVerbose = false;
    app.add_flag("--verbose", isVerbose,
                 "Write the debug output, the record of each finished hand among it, to stderr");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "engine-driver: " << error.what() << " (see --help)\n";
        return EXIT_USAGE;
    }
    goOnWhenAWriteFails();
    // A signal to stop ends the requests as the end of the input does, so that the stores are written all the same.
    InputLines input;

    // Unasked, the debug output would soon fill the pipe of a client that reads only the replies, and block us.
    std::optional<DebugOutput> debugOutput;
    if (isVerbose) debugOutput.emplace(tellLines);
    const DataFolderLock ownership = ownDataDir(dataDir);
    // A folder found unwritable has been told of, and keeps nothing: its failed writes are no news, and no failure.
    const bool isKeeping = !ownership.whyUnwritable();
    // The stores write through the folder that was locked, so that they follow it wherever it is moved.
    CmdRequest commands(ownership.folder(),
                        {.firstFailure = isKeeping ? tellFailedWrite : LocalStore::FailureListener(),
                         .setAside = tellSetAside,
                         .movedAside = tellMovedAside});

    // Each reply is written whole at once, because the other end may wait for it before it sends more. One that is
    // lost would leave the other end waiting, or reading the next as its answer.
    ErrorLines errors(input.signals());
    StreamWriter replies(STDOUT_FILENO, input.signals());
    using Outcome = StreamWriter::Outcome;
    Outcome sent = Outcome::Written;
    bool isStoreUnavailable = false;
    try {
        for (std::optional<std::string> line; sent == Outcome::Written && (line = input.next());) {
            replies.add(answer(*line, commands).dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
            if ((sent = replies.write()) == Outcome::Stopped) {
                // A reader that never reads again would leave the driver to be killed: the stores go first.
                errors.hold();
                commands.writePending();
                sent = replies.finish();
            }
        }
    } catch (const tilvane::StoreUnavailable& unavailable) {
        // The request in hand goes unanswered, and so does every other.
        tellUnavailable(unavailable);
        isStoreUnavailable = true;
    }
    // However the requests end, what a full disk kept from the files is written now or named as lost. What is told
    // from here on waits for the stores.
    errors.hold();
    const std::vector<std::filesystem::path> unwritten = commands.writePending();
    if (isKeeping) tellUnwritten(unwritten);
    if (const auto& reason = replies.whyLost()) {
        std::cerr << "engine-driver: a reply could not be written: " << *reason << '\n';
    }
    errors.finish();
    return replies.whyLost() || isStoreUnavailable || (isKeeping && !unwritten.empty()) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!tilvane::openClosedStandardStreams()) {
        std::cerr << "engine-driver: /dev/null cannot be opened for the standard streams that are closed\n";
        return 1;
    }
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        tellLines(error.what());
        return 1;
    }
}
