// Drives the game's logic from a script: one JSON request a line in, one JSON reply a line out.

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

#include "CmdRequest.h"
#include "InputLines.h"
#include "JudgeRequest.h"
#include "base/DataFolderLock.h"
#include "base/DebugOutput.h"
#include "base/Format.h"
#include "base/StandardStreams.h"

namespace {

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
// The stores and the replies are checked; the records of finished hands may be cut short. A program started from here
// would inherit the signals ignored, but the driver starts none.
void letFailedWritesFail() {
    for (const int number : {SIGXFSZ, SIGPIPE}) std::signal(number, SIG_IGN);
}

// Each program writes the stores whole from what it holds, so a second one on the folder would undo the first's counts.
DataFolderLock ownDataDir(const std::string& dataDir) {
    DataFolderLock lock(dataDir);
    if (const auto& held = lock.heldLockFile()) {
        throw std::runtime_error("engine-driver: " + tilvane::join(held->describe(dataDir), "\nengine-driver: "));
    }
    if (lock.isHeldElsewhere()) {
        throw std::runtime_error("engine-driver: the data folder " + dataDir +
                                 " is in use by the game or another engine-driver");
    }
    if (const auto& reason = lock.whyUnwritable()) {
        std::cerr << "engine-driver: the data folder cannot be written, so nothing will be kept: " << *reason << '\n';
    }
    if (const auto& reason = lock.whyUnlocked()) {
        std::cerr
            << "engine-driver: the data folder cannot be locked, so a second program on it would not be kept out: "
            << *reason << '\n';
    }
    return lock;
}

int run(int argc, char** argv) {
    CLI::App app("Answers JSON requests to Tilvane's game logic, one a line, until the end of the input.");
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "The folder of the stores")->required();
    bool isVerbose = false;
    app.add_flag("--verbose", isVerbose, "Write the record of each finished hand to stderr");
    CLI11_PARSE(app, argc, argv);
    letFailedWritesFail();
    // A signal to stop ends the requests as the end of the input does, so that the stores are written all the same.
    InputLines input;

    // Unasked, the records would soon fill the pipe of a client that reads only the replies, and block us.
    const DebugOutput debugOutput([](const std::string& line) { std::cerr << line << '\n'; },
                                  isVerbose ? DebugOutput::Traces::Written : DebugOutput::Traces::Dropped);
    const DataFolderLock ownership = ownDataDir(dataDir);
    // A folder found unwritable has been told of, and keeps nothing: its failed writes are no news, and no failure.
    const bool isKeeping = !ownership.whyUnwritable();
    // The stores write through the folder that was locked, so that they follow it wherever it is moved.
    CmdRequest commands(ownership.folder(),
                        {.firstFailure = isKeeping ? tellFailedWrite : LocalStore::FailureListener(),
                         .setAside = tellSetAside,
                         .movedAside = tellMovedAside});

    // Each reply is flushed, because the other end may wait for it before it sends more. One that is lost would leave
    // the other end waiting, or reading the next as its answer.
    bool isAnswered = true;
    bool isStoreUnavailable = false;
    try {
        for (std::optional<std::string> line; isAnswered && (line = input.next());) {
            std::cout << answer(*line, commands).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
            isAnswered = static_cast<bool>(std::cout);
        }
    } catch (const tilvane::StoreUnavailable& unavailable) {
        // The request in hand goes unanswered, and so does every other.
        tellUnavailable(unavailable);
        isStoreUnavailable = true;
    }
    // However the requests end, what a full disk kept from the files is written now or named as lost.
    const std::vector<std::filesystem::path> unwritten = commands.writePending();
    if (isKeeping) tellUnwritten(unwritten);
    if (!isAnswered) throw std::runtime_error("a reply could not be written");
    return isStoreUnavailable || (isKeeping && !unwritten.empty()) ? 1 : 0;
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
        std::cerr << error.what() << '\n';
        return 1;
    }
}
