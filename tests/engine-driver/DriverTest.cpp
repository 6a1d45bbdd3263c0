#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "base/Descriptor.h"
#include "base/File.h"
#include "base/Format.h"
#include "support/FullDisk.h"
#include "support/Locks.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

using test::replaceFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Only a test that fails waits this long for a program, or for what it writes.
constexpr std::chrono::seconds TIME_LIMIT{60};

// A program that a test starts, in a process group of its own, so that the test can end it, and whatever it started,
// when it does not end in time.
class Child {
public:
    // Its standard input, output and error are given `streams`, where they are not -1, and ours otherwise.
    explicit Child(std::vector<std::string> words, std::array<int, 3> streams = {-1, -1, -1}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int stream = 0; stream < 3; ++stream) {
            if (streams[stream] >= 0) posix_spawn_file_actions_adddup2(&actions, streams[stream], stream);
        }
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (const int error = posix_spawn(&mId, arguments[0], &actions, &attributes, arguments.data(), environ)) {
            ADD_FAILURE() << words[0] << ": " << std::strerror(error);
            mExitCode = 127;
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!mExitCode) end();
    }

    bool hasEnded() {
        if (int status = 0; !mExitCode && waitpid(mId, &status, WNOHANG) == mId) mExitCode = codeOf(status);
        return mExitCode.has_value();
    }

    // Its exit code, or the negated number of the signal that ended it. One that is still running at the time limit
    // fails the test, and is killed with all it started.
    int wait() {
        const auto deadline = std::chrono::steady_clock::now() + TIME_LIMIT;
        while (!hasEnded() && std::chrono::steady_clock::now() < deadline) usleep(10'000);
        if (!hasEnded()) {
            ADD_FAILURE() << "still running after " << TIME_LIMIT.count() << " s";
            end();
        }
        return *mExitCode;
    }

private:
    static int codeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status); }

    void end() {
        ::kill(-mId, SIGKILL);
        int status = 0;
        waitpid(mId, &status, 0);
        mExitCode = codeOf(status);
    }

    pid_t mId = -1;
    std::optional<int> mExitCode;
};

// Its exit code, as Child::wait() gives it.
int runShell(const std::string& command) {
    return Child({"/bin/sh", "-c", command}).wait();
}

// What can be read from `from` until its end; a terminal's ends when nothing has it open any more. At the time limit
// the test fails with what was read so far.
std::string readToTheEnd(int from) {
    std::string read;
    const auto deadline = std::chrono::steady_clock::now() + TIME_LIMIT;
    for (;;) {
        pollfd watched{.fd = from, .events = POLLIN, .revents = 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) == 0) {
            ADD_FAILURE() << "no end after " << TIME_LIMIT.count() << " s";
            return read;
        }
        std::array<char, 1 << 16> chunk;
        const ssize_t count = ::read(from, chunk.data(), chunk.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return read;
        read.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

struct Output {
    std::vector<std::string> replies;
    std::string errors;
};

// Runs the real program in the folder to the end of its input, and expects it to end with `exitCode`. The `runner`,
// when given, is the command that runs it, as a shell would.
Output runOn(const std::filesystem::path& dir, const std::string& dataDir, const std::vector<std::string>& requests,
             const char* options = "", const char* outputs = ">replies 2>errors", int exitCode = 0,
             const std::string& runner = "") {
    std::ofstream(dir / "requests") << join(requests, "\n") << '\n';
    const std::string command = format("cd '{0}' && {5} '{1}' --data-dir '{2}' {3} <requests {4}", dir.string(),
                                       ENGINE_DRIVER, dataDir, options, outputs, runner);
    EXPECT_EQ(runShell(command), exitCode);

    Output output{.errors = readFile(dir / "errors")};
    std::ifstream replies(dir / "replies");
    for (std::string line; std::getline(replies, line);) output.replies.push_back(line);
    return output;
}

Output run(const test::TempFolder& folder, const std::vector<std::string>& requests, const char* options = "",
           const char* outputs = ">replies 2>errors", int exitCode = 0, const std::string& runner = "") {
    return runOn(folder.path(), ".", requests, options, outputs, exitCode, runner);
}

std::vector<std::string> repliesTo(const std::vector<std::string>& requests) {
    return run(test::TempFolder(), requests).replies;
}

constexpr const char* HAND =
    R"({"judge":{"tehai":[6,6,7,7,8,8,15,15,15,17,18,19,20],"win":16,"melds":[],"ron":false,"jikaze":2,"bakaze":0,)"
    R"("leechi":4,"haitei":false,"rinshan":false,"chankan":false,"dora":[5]}})";
constexpr const char* READING =
    R"({"result":true,"yaku":[17,2,3,8],"yakuhai":0,"dora":2,"fan":7,"fu":26,"score":12000})";
constexpr const char* NO_READING = R"({"result":false})";

std::string handWith(const std::string& from, const std::string& to) {
    std::string request = HAND;
    return request.replace(request.find(from), from.size(), to);
}

TEST(EngineDriver, JudgesHands) {
    EXPECT_THAT(repliesTo({HAND, handWith(":16", ":33"), handWith(":16", ":-2147483648"), handWith("20]", "20,20]"),
                           handWith(R"(,18,19,20],"win":16,"melds":[])", R"(],"win":16,"melds":[[5,18]])")}),
                ElementsAre(READING, NO_READING, NO_READING, NO_READING,
                            R"({"result":true,"yaku":[17,2,3,8],"yakuhai":0,"dora":2,"fan":7,"fu":58,"score":12000})"));
}

TEST(EngineDriver, SendsCommandsToOneEngine) {
    const auto replies = repliesTo({R"({"cmd":"init"})", R"({"cmd":"setS","params":["nakiSkip",true]})",
                                    R"({"cmd":"getS","params":["nakiSkip"]})", R"({"cmd":"init_game","params":[-7]})"});
    ASSERT_EQ(replies.size(), 4U);
    EXPECT_EQ(replies[2], R"({"result":true,"engineState":"wait_init_game","messages":[],"prompts":[],"value":1})");
    EXPECT_THAT(replies[3], HasSubstr("[GameSeed]-7"));
}

TEST(EngineDriver, TellsOfFinishedHandsOnlyWhenAskedButAlwaysOfADamagedStore) {
    const test::TempFolder folder;
    const std::vector<std::string> hand = {R"({"cmd":"init"})", R"({"cmd":"init_game","params":[1]})",
                                           R"({"cmd":"init_kyoku","params":[1]})",
                                           R"({"cmd":"action","params":["1A"]})"};
    EXPECT_EQ(run(folder, hand).errors, "");
    EXPECT_THAT(run(folder, hand, "--verbose").errors, HasSubstr("* 1G南 1A"));

    std::ofstream(folder.path() / "Score.json") << "{";
    EXPECT_THAT(run(folder, hand).errors, HasSubstr("engine-driver: ./Score.json cannot be used, so it is kept as "
                                                    "./Score.json.damaged-1 and the store starts empty: "));
}

const std::vector<std::string> ONE_HAND = {R"({"cmd":"init"})", R"({"cmd":"init_game","params":[1]})",
                                           R"({"cmd":"init_kyoku","params":[1]})",
                                           R"({"cmd":"action","params":["1A"]})"};

int timesIn(const std::string& text, const std::string& part) {
    int times = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++times;
    return times;
}

// Runs a shell command to its end, and gives its exit code and what it wrote to its standard output.
std::pair<int, std::string> outputOf(const std::string& command) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    Child shell({"/bin/sh", "-c", command}, {-1, pipe[1], -1});
    ::close(pipe[1]);
    std::string text = readToTheEnd(pipe[0]);
    ::close(pipe[0]);
    return {shell.wait(), text};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// What the stores and the lock hold, without the files that run() talks to the program through.
std::map<std::string, std::string> storedIn(const test::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        if (name.find('.') != std::string::npos) files[name] = readFile(entry.path());
    }
    return files;
}

// The number of the system call that a process of ours waits in, then its arguments; "running" when it waits in none,
// or nothing once it is gone.
std::vector<std::string> systemCallOf(pid_t process) {
    std::ifstream file(format("/proc/{0}/syscall", process));
    std::vector<std::string> call;
    for (std::string word; file >> word;) call.push_back(word);
    return call;
}

// The state of a process that is not ours, as ps shows it: 'T' while it is stopped, 'Z' once it has ended and its files
// are closed, or '?' once it is gone.
char stateOf(pid_t process) {
    std::ifstream file(format("/proc/{0}/stat", process));
    std::string line;
    std::getline(file, line);
    const auto name = line.rfind(')');
    return name == std::string::npos || name + 2 >= line.size() ? '?' : line[name + 2];
}

// What a file that another process writes holds so far; "" while it is not made yet.
std::string soFar(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Condition>
bool waitFor(Condition isMet) {
    for (int tries = 0; tries < 1000; ++tries) {
        if (isMet()) return true;
        usleep(10'000);
    }
    return isMet();
}

// Whether a driver's standard error goes to a reader of its own, or to the reader of its replies, as with 2>&1.
enum class Errors { ApartFromReplies, WithReplies };

// A driver that reads its requests from us, for as long as we keep the pipe open.
class RunningDriver {
public:
    // Its replies, its errors, its process id, that of the reader of its replies, and its exit code go to files named
    // after it, in the folder that it starts in. The replies and errors go through pipes of their own, so that a limit
    // on the size of the driver's files holds its stores alone, and the one of the replies can be closed alone. It
    // starts with the `ignored` signals ignored, and through the `runner`, a program and its arguments, if one is
    // given.
    RunningDriver(const test::TempFolder& folder, const std::string& name, const std::string& dataDir = ".",
                  const std::string& ignored = "", Errors errors = Errors::ApartFromReplies,
                  const std::vector<std::string>& runner = {})
        : mReplies(folder.path() / (name + "-replies")),
          mErrors(folder.path() / (name + "-errors")),
          mProcessId(folder.path() / (name + "-pid")),
          mReaderId(folder.path() / (name + "-reader-pid")),
          mExitCode(folder.path() / (name + "-exit")) {
        const std::string driver =
            format("(sh -c '{0}echo $$ >\"$0\" && exec \"$@\"' '{1}' {5}'{2}' --data-dir '{3}'; echo $? >'{4}') 2>&1",
                   ignored.empty() ? "" : "trap \"\" " + ignored + "; ", mProcessId.string(), ENGINE_DRIVER, dataDir,
                   mExitCode.string(), runner.empty() ? "" : "'" + join(runner, "' '") + "' ");
        const std::string reader =
            format("sh -c 'echo $$ >\"$0\" && exec cat >\"$1\"' '{0}' '{1}'", mReaderId.string(), mReplies.string());
        const std::string command = errors == Errors::WithReplies
                                        ? format("cd '{0}' && {1} | {2}", folder.path().string(), driver, reader)
                                        : format("cd '{0}' && {{ {1} >&3 3>&- | cat >'{2}' 3>&-; }} 3>&1 | {3}",
                                                 folder.path().string(), driver, mErrors.string(), reader);
        std::array<int, 2> input{};
        if (pipe2(input.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
        mShell = std::make_unique<Child>(std::vector<std::string>{"/bin/sh", "-c", command},
                                         std::array<int, 3>{input[0], -1, -1});
        close(input[0]);
        mInput = fdopen(input[1], "w");
    }
    ~RunningDriver() {
        if (mIsReaderStopped) resumeReader();
        finish();
    }

    // Ends its input, and returns its exit code once it has ended.
    int finish() {
        if (mInput) std::fclose(std::exchange(mInput, nullptr));
        mShell->wait();
        return exitCode();
    }

    // Its exit code once it has ended, with its input still open; -1 if it does not end.
    int exitCode() const {
        if (!waitFor([&] { return soFar(mExitCode).ends_with('\n'); })) return -1;
        return std::stoi(soFar(mExitCode));
    }

    // Its errors, then its replies, so far.
    std::string output() const { return soFar(mErrors) + soFar(mReplies); }
    std::string replies() const { return soFar(mReplies); }
    std::string errors() const { return soFar(mErrors); }

    // Returns once all are answered.
    void send(const std::vector<std::string>& requests) {
        post(requests);
        waitFor([&] { return answered() >= mSent; });
        ASSERT_EQ(answered(), mSent) << output();
    }

    // Returns once all are sent, answered or not.
    void post(const std::vector<std::string>& requests, const std::string& lineEnd = "\n") {
        mWrittenBeforePost = written();
        for (const std::string& request : requests) std::fputs((request + lineEnd).c_str(), mInput);
        std::fflush(mInput);
        mSent += requests.size();
    }

    pid_t processId() const { return std::stoi(readFile(mProcessId)); }
    void kill(int signal = SIGKILL) const { ::kill(processId(), signal); }

    // Returns once it waits in writing the reply to what was posted last, which it does while the reader of its
    // replies is stopped and the reply is larger than a pipe holds: in a write that blocks, or in a wait for room once
    // it has written some.
    void waitUntilWriting() const {
        ASSERT_TRUE(waitFor([&] {
            const std::vector<std::string> call = systemCallOf(processId());
            return isCallOf(call, SYS_write) || (isAWait(call) && written() > mWrittenBeforePost);
        }));
    }

    // Returns once it waits with a time limit, as it does only after a signal to stop, or once it has ended.
    void waitUntilStopping() const {
        ASSERT_TRUE(waitFor([&] {
            const std::vector<std::string> call = systemCallOf(processId());
            if (call.empty()) return true;
            if (!isAWait(call) || call.size() < 4) return false;
            // The limit of poll, in milliseconds, or ppoll's pointer to it.
            const auto limit = std::stoull(call[3], nullptr, 16);
            return isCallOf(call, SYS_ppoll) ? limit != 0 : static_cast<int>(limit) > 0;
        }));
    }

    // The reader of its replies is stopped, once this returns, until it is resumed.
    void stopReader() {
        ::kill(readerId(), SIGSTOP);
        mIsReaderStopped = true;
        ASSERT_TRUE(waitFor([&] { return stateOf(readerId()) == 'T'; }));
    }
    void resumeReader() {
        ::kill(readerId(), SIGCONT);
        mIsReaderStopped = false;
    }

    // Returns once nothing reads its replies any more.
    void closeReplies() const {
        ::kill(readerId(), SIGKILL);
        ASSERT_TRUE(waitFor([&] { return stateOf(readerId()) == 'Z' || stateOf(readerId()) == '?'; }));
    }

private:
    static bool isCallOf(const std::vector<std::string>& call, long number) {
        return !call.empty() && call[0] == std::to_string(number);
    }

    static bool isAWait(const std::vector<std::string>& call) {
#ifdef SYS_poll
        if (isCallOf(call, SYS_poll)) return true;
#endif
        return isCallOf(call, SYS_ppoll);
    }

    pid_t readerId() const {
        return std::stoi(readFile(mReaderId));
    }

    // The bytes that it has written so far, to any file; none before it has started.
    std::uint64_t written() const {
        if (!soFar(mProcessId).ends_with('\n')) return 0;
        std::ifstream file(format("/proc/{0}/io", processId()));
        std::string name;
        for (std::uint64_t count = 0; file >> name >> count;) {
            if (name == "wchar:") return count;
        }
        return 0;
    }

    // The errors that come with the replies are no answers.
    std::size_t answered() const {
        const std::string replies = soFar(mReplies);
        return static_cast<std::size_t>(std::count(replies.begin(), replies.end(), '\n')) -
               static_cast<std::size_t>(timesIn(replies, "engine-driver: "));
    }

    std::filesystem::path mReplies;
    std::filesystem::path mErrors;
    std::filesystem::path mProcessId;
    std::filesystem::path mReaderId;
    std::filesystem::path mExitCode;
    std::unique_ptr<Child> mShell;
    FILE* mInput = nullptr;
    std::size_t mSent = 0;
    std::uint64_t mWrittenBeforePost = 0;
    bool mIsReaderStopped = false;
};

// Each program writes the stores whole from what it holds, so a second one on the folder would undo the first's counts.
TEST(EngineDriver, LeavesAFolderThatAnotherProgramKeepsAlone) {
    const test::TempFolder folder;
    const auto expectRefusal = [&](const std::string& said, const std::string& runner = "") {
        const auto stored = storedIn(folder);
        const Output refused = run(folder, ONE_HAND, "", ">replies 2>errors", 1, runner);
        EXPECT_THAT(refused.replies, testing::IsEmpty());
        EXPECT_EQ(refused.errors, said);
        EXPECT_EQ(storedIn(folder), stored);
    };
    const std::string inUse =
        "engine-driver: the game or the engine driver is already running with the data folder .\n";
    {
        RunningDriver first(folder, "first");
        first.send(ONE_HAND);
        expectRefusal(inUse);
        // An earlier build, which locks only the lock file, is kept out too, and so is a copy on the machine that
        // serves the folder over a network file system.
        EXPECT_FALSE(test::EarlierBuildLock(folder.path()).isTaken());
        EXPECT_FALSE(test::ServedLock(folder.path()).isTaken());
        first.send({R"({"cmd":"init_kyoku","params":[2]})", R"({"cmd":"action","params":["1A"]})"});
    }
    // As an earlier build, a driver on another machine that shares the folder, or the machine that serves it holds
    // the lock file. Whoever that is may be gone, and the refusal tells how to free the folder.
    const std::string heldLockFile =
        "engine-driver: the data folder . is in use through its lock file ./tilvane.lock, by the game or the engine "
        "driver on another machine, by an earlier version, by a copy on another folder that shares the file through "
        "hard links, or by a copy on this machine that reaches the folder through another mount, such as a FUSE mount\n"
        "engine-driver: if none of those is running, removing ./tilvane.lock frees the folder\n";
    {
        const test::EarlierBuildLock earlier(folder.path());
        ASSERT_TRUE(earlier.isTaken());
        expectRefusal(heldLockFile);
    }
    {
        const test::ServedLock served(folder.path());
        ASSERT_TRUE(served.isTaken());
        expectRefusal(heldLockFile);
        // Where the folder cannot be locked, the holder may be a driver on this very folder, and removing the lock
        // file would let a second one in.
        expectRefusal(inUse, format("'{0}' --flock", WITHOUT_LOCKS));
    }
    run(folder, ONE_HAND);
    {
        // However the holder ends, the next one gets in.
        RunningDriver killed(folder, "killed");
        killed.send({R"({"cmd":"init"})"});
        killed.kill();
    }
    EXPECT_THAT(run(folder, {R"({"cmd":"getSc","params":["kCompNum"]})"}).replies,
                ElementsAre(HasSubstr(R"("value":3)")));
}

// A lock file could be removed, and a driver wrote by path: into a new folder at the old name, or one that a second
// driver kept.
TEST(EngineDriver, KeepsToTheFolderItTookWhateverIsDoneToItsNames) {
    const test::TempFolder home;
    const std::filesystem::path folder = home.path() / "data";
    const std::filesystem::path moved = home.path() / "moved";
    const std::filesystem::path lockFile = folder / "tilvane.lock";
    const std::vector<std::string> count = {R"({"cmd":"getSc","params":["kCompNum"]})"};
    {
        RunningDriver first(home, "first", folder);
        first.send(ONE_HAND);
        ASSERT_TRUE(std::filesystem::is_regular_file(lockFile));
        std::filesystem::remove(lockFile);
        // The second one is refused by the folder's lock before it would make the lock file again.
        EXPECT_THAT(runOn(home.path(), folder, count, "", ">replies 2>errors", 1).errors, HasSubstr("already running"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lockFile)));

        std::filesystem::rename(folder, moved);
        EXPECT_THAT(runOn(home.path(), moved, count, "", ">replies 2>errors", 1).errors, HasSubstr("already running"));
        EXPECT_EQ(runOn(home.path(), folder, ONE_HAND).errors, "");
        first.send({R"({"cmd":"init_kyoku","params":[2]})", R"({"cmd":"action","params":["1A"]})"});
    }
    EXPECT_THAT(runOn(home.path(), moved, count).replies, ElementsAre(HasSubstr(R"("value":2)")));
    EXPECT_THAT(runOn(home.path(), folder, count).replies, ElementsAre(HasSubstr(R"("value":1)")));
}

// A launcher may start the driver with its standard streams closed. The folder and the lock file would then take their
// numbers: the replies and the records of the hands would go into the lock file, or the folder be read as the input.
TEST(EngineDriver, StartsWithItsStandardStreamsClosed) {
    const test::TempFolder folder;
    std::ofstream(folder.path() / "requests") << join(ONE_HAND, "\n") << '\n';
    // The hand is played once, from the requests; with no input, none is.
    for (const char* streams : {"<requests >&- 2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(streams);
        const std::string command =
            format("cd '{0}' && '{1}' --data-dir . --verbose {2}", folder.path().string(), ENGINE_DRIVER, streams);
        EXPECT_EQ(runShell(command), 0);
        EXPECT_EQ(readFile(folder.path() / "tilvane.lock"), "");
    }
    EXPECT_THAT(run(folder, {R"({"cmd":"getSc","params":["kCompNum"]})"}).replies,
                ElementsAre(HasSubstr(R"("value":1)")));
}

// Either is told at the start, since each failed save would tell only the verbose output, and the driver goes on. The
// stores try each write all the same, and one that cannot be written fails each, which is no news then. So is a lock
// file that can only be read, whose lock for reading lets in others that can only read it too. The permissions bind
// the driver, root too, where they are what the case is about.
TEST(EngineDriver, SaysOnceThatAFolderCannotBeWrittenOrLocked) {
    const test::TempFolder home;
    replaceFile(home.path() / "file", "");
    const auto readOnly =
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    const std::filesystem::path unwritable = home.path() / "unwritable";
    std::filesystem::create_directory(unwritable);
    std::filesystem::permissions(unwritable, readOnly | std::filesystem::perms::owner_exec);
    const std::filesystem::path shared = home.path() / "shared";
    replaceFile(shared / "tilvane.lock", "");
    std::filesystem::permissions(shared / "tilvane.lock", readOnly);
    const std::string bound = format("'{0}' --permissions", WITHOUT_LOCKS);
    const std::filesystem::path requests = home.path() / "requests";
    std::ofstream(requests) << join(ONE_HAND, "\n") << '\n' << R"({"cmd":"save"})" << '\n';
    const struct {
        const char* name;
        std::string runner;
        std::filesystem::path folder;
        std::string said;
    } cases[] = {
        {"a folder under a file", "", home.path() / "file/data",
         "engine-driver: the data folder cannot be written, so nothing will be kept: [^\n]*Not a directory\n"},
        {"a folder that cannot be written", bound, unwritable,
         "engine-driver: the data folder cannot be written, so nothing will be kept: [^\n]*Permission denied\n"},
        {"a file system without locks", format("'{0}'", WITHOUT_LOCKS), home.path() / "data",
         "engine-driver: the data folder cannot be locked, so a second program on it would not be kept out: "
         "[^\n]*No locks available\n"},
        {"a lock file that can only be read", bound, shared,
         "engine-driver: the lock file can only be read, so its locks keep out no program on another machine that "
         "can only read it too, and perhaps none on this one through another mount: [^\n]*/shared/tilvane.lock: "
         "Permission denied\n"},
    };
    for (const auto& [name, runner, folder, said] : cases) {
        SCOPED_TRACE(name);
        const std::string command = format("{0} '{1}' --data-dir '{2}' <'{3}' 2>&1 >/dev/null", runner, ENGINE_DRIVER,
                                           folder.string(), requests.string());
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
        const Descriptor output(ends[0]);
        Child child({"/bin/sh", "-c", command}, {-1, ends[1], -1});
        close(ends[1]);
        EXPECT_THAT(readToTheEnd(output.get()), testing::MatchesRegex(said));
        EXPECT_EQ(child.wait(), 0);
    }
}

// As the game does, a command line that cannot be used ends the driver with 2 and a pointer to --help, which tells how
// the driver ends.
TEST(EngineDriver, EndsWithTwoForACommandLineItCannotUseAndTellsHowItEndsInItsHelp) {
    const test::TempFolder folder;
    const struct {
        const char* arguments;
        int exitCode;
        testing::Matcher<const std::string&> said;
    } cases[] = {
        {"--help", 0,
         testing::AllOf(StartsWith("Answers JSON requests to Tilvane's game logic, one a line, until its input ends, a "
                                   "reply cannot be written, or SIGTERM, SIGINT or SIGHUP comes.\n"),
                        HasSubstr("\nUsage: engine-driver [OPTIONS]\n"),
                        HasSubstr("\nEnds with 0; with 1 when a store stays unwritten, a reply is lost, another "
                                  "program keeps the data folder, or another error stops it; with 2 for a command "
                                  "line that cannot be used.\n"))},
        {"--data-dir .", 0, ""},
        {"", 2, "engine-driver: --data-dir is required (see --help)\n"},
        {"--data-dir", 2, "engine-driver: --data-dir: 1 required TEXT missing (see --help)\n"},
        {"--data-dir . --bogus", 2, "engine-driver: The following argument was not expected: --bogus (see --help)\n"},
    };
    for (const auto& [arguments, exitCode, said] : cases) {
        SCOPED_TRACE(arguments);
        const auto [code, output] =
            outputOf(format("cd '{0}' && '{1}' {2} </dev/null 2>&1", folder.path().string(), ENGINE_DRIVER, arguments));
        EXPECT_EQ(code, exitCode);
        EXPECT_THAT(output, said);
    }
}

// A client may mix the driver's standard error with its own, so each line names the driver: its own lines, and with
// --verbose the debug lines, the record of a hand line by line among them, that are otherwise dropped.
TEST(EngineDriver, LeadsEachLineOfItsStandardErrorWithItsName) {
    const testing::Matcher<const std::string&> toldByTheDriver =
        testing::AnyOf(testing::MatchesRegex("engine-driver: ./[A-Za-z]+.json could not be written, so it is kept .*"),
                       testing::MatchesRegex("engine-driver: ./[A-Za-z]+.json was still unwritten at the end, .*"),
                       testing::MatchesRegex("engine-driver: ./Score.json cannot be used, so it is kept as .*"));
    for (const char* options : {"", "--verbose"}) {
        SCOPED_TRACE(options);
        const test::TempFolder folder;
        replaceFile(folder.path() / "Score.json", "{");
        std::ofstream(folder.path() / "requests") << join(ONE_HAND, "\n") << '\n';
        const auto [exitCode, said] =
            outputOf(format("cd '{0}' && ulimit -f 0 && '{1}' --data-dir . {2} <requests 2>&1 >/dev/null",
                            folder.path().string(), ENGINE_DRIVER, options));
        EXPECT_EQ(exitCode, 1);
        const std::vector<std::string> lines = linesOf(said);
        EXPECT_THAT(lines, testing::Each(StartsWith("engine-driver: "))) << said;
        EXPECT_THAT(lines, testing::Contains(toldByTheDriver).Times(7)) << said;
        if (*options == '\0') {
            EXPECT_THAT(lines, testing::Each(toldByTheDriver)) << said;
        } else {
            for (const char* line : {"engine-driver: LocalStore ./Score.json cannot be used: ",
                                     "engine-driver: LocalStore ./Score.json was not written: ",
                                     "engine-driver: ===== ", "engine-driver:     * 1G南 1A"}) {
                EXPECT_THAT(lines, testing::Contains(StartsWith(line))) << said;
            }
        }
    }
}

// A change that a full disk keeps from its file is in effect all the same, and answered as with room, with the files
// that are behind. Once there is room, the next write of the store takes it, and the files are named no more.
TEST(EngineDriver, AnswersAChangeThatAFullDiskKeptFromItsFileAsMadeAndNamesTheFile) {
    const struct {
        const char* request;
        std::vector<std::string> before;
        const char* reply;
        const char* unwritten;
        const char* file;
        const char* written;
    } cases[] = {
        {R"({"cmd":"setS","params":["gm",1]})",
         {},
         R"({"result":true,"engineState":"wait_init_game","messages":["設定成功！\ngm:ON"],"prompts":[]})",
         R"(["./Setting.json"])",
         "Setting.json",
         R"("gm": 1)"},
        {R"({"cmd":"setSc","params":["kWinNum",3]})",
         {},
         R"({"result":true,"engineState":"wait_init_game","messages":["設定成功！\nkWinNum:3"],"prompts":[]})",
         R"(["./Score.json"])",
         "Score.json",
         R"("kWinNum": 3)"},
        {R"({"cmd":"setR","params":["nJoker",1]})",
         {},
         R"({"result":true,"engineState":"wait_init_game","messages":["ルール設定成功！\nnJoker:ON"],"prompts":[]})",
         R"(["./Rule.json"])",
         "Rule.json",
         R"("nJoker": 1)"},
        {R"({"cmd":"resetS"})",
         {R"({"cmd":"setS","params":["gm",1]})"},
         R"({"result":true,"engineState":"wait_init_game","messages":[],"prompts":[]})",
         R"(["./Setting.json"])",
         "Setting.json",
         R"("gm": 0)"},
        {R"({"cmd":"resetSc"})",
         {R"({"cmd":"setSc","params":["kWinNum",3]})"},
         R"({"result":true,"engineState":"wait_init_game","messages":[],"prompts":[]})",
         R"(["./Score.json","./Yaku.json"])",
         "Score.json",
         R"("kWinNum": 0)"},
        {R"({"cmd":"resetR"})",
         {R"({"cmd":"setR","params":["nJoker",1]})"},
         R"({"result":true,"engineState":"wait_init_game","messages":[],"prompts":[]})",
         R"(["./Rule.json"])",
         "Rule.json",
         R"("nJoker": 2)"},
        {R"({"cmd":"save"})",
         {R"({"cmd":"init_game","params":[1]})"},
         R"({"result":true,"engineState":"wait_init_kyoku","messages":["セーブ成功"],"prompts":["init_kyokuしてください"]})",
         R"(["./Save.json"])",
         "Save.json",
         R"("mState": "wait_init_kyoku")"},
    };
    for (const auto& [request, before, reply, unwritten, file, written] : cases) {
        SCOPED_TRACE(request);
        const test::TempFolder folder;
        RunningDriver driver(folder, "driver");
        driver.send({R"({"cmd":"init"})", R"({"cmd":"getS","params":["gm"]})",
                     R"({"cmd":"getSc","params":["kWinNum"]})", R"({"cmd":"getR","params":["nJoker"]})"});
        driver.send(before);
        const std::string stored = soFar(folder.path() / file);
        ASSERT_TRUE(test::limitFileSize(driver.processId(), 4));
        driver.send({request});
        EXPECT_EQ(soFar(folder.path() / file), stored);
        ASSERT_TRUE(test::limitFileSize(driver.processId(), RLIM_INFINITY));
        driver.send({request});
        EXPECT_EQ(driver.finish(), 0);

        const std::vector<std::string> replies = linesOf(driver.replies());
        ASSERT_GE(replies.size(), 2U);
        const std::string made(reply);
        EXPECT_EQ(replies[replies.size() - 2], made.substr(0, made.size() - 1) + R"(,"unwritten":)" + unwritten + "}");
        EXPECT_EQ(replies.back(), made);
        EXPECT_THAT(soFar(folder.path() / file), HasSubstr(written));
    }
}

// A hand that ends on a full disk is answered as ever, but for the files it names as unwritten, and its statistics are
// kept for a later write, told of once for each file. However the driver ends, the requests end as with the end of its
// input: what was kept is written once there is room, as the game's close does, and otherwise named as lost, and the
// driver fails then.
TEST(EngineDriver, WritesWhatAFullDiskKeptFromTheFilesHoweverItEnds) {
    const auto byTheEndOfItsInput = [](RunningDriver& driver) { return driver.finish(); };
    // The last line of the input may lack its end, and is answered all the same.
    const auto byTheEndOfItsInputInALine = [](RunningDriver& driver) {
        driver.post({R"({"cmd":"getS","params":["gSpeed"]})"}, "");
        const int exitCode = driver.finish();
        const std::vector<std::string> replies = linesOf(driver.replies());
        EXPECT_THAT(replies, testing::Not(testing::IsEmpty()));
        if (!replies.empty()) {
            EXPECT_THAT(replies.back(), HasSubstr(R"("value":200)"));
        }
        return exitCode;
    };
    // While it waits for a line.
    const auto bySignal = [](int signal) {
        return [signal](RunningDriver& driver) {
            driver.kill(signal);
            return driver.exitCode();
        };
    };
    const auto byAReplyThatNobodyReads = [](RunningDriver& driver) {
        driver.closeReplies();
        driver.post({R"({"cmd":"getS","params":["gSpeed"]})"});
        return driver.exitCode();
    };
    const struct {
        const char* name;
        std::function<int(RunningDriver&)> end;
        bool isRoomAtTheEnd;
        bool isReplyLost;
    } cases[] = {
        {"the end of the input", byTheEndOfItsInput, true, false},
        {"the end of the input with no room", byTheEndOfItsInput, false, false},
        {"the end of the input in a line", byTheEndOfItsInputInALine, true, false},
        {"SIGTERM", bySignal(SIGTERM), true, false},
        {"SIGINT", bySignal(SIGINT), true, false},
        {"SIGHUP", bySignal(SIGHUP), true, false},
        {"SIGTERM with no room", bySignal(SIGTERM), false, false},
        {"a reply that nobody reads", byAReplyThatNobodyReads, true, true},
    };
    const std::vector<std::string> nextHand = {R"({"cmd":"init_kyoku","params":[2]})",
                                               R"({"cmd":"action","params":["1A"]})"};
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.name);
        const test::TempFolder folder;
        RunningDriver driver(folder, "driver");
        driver.send({ONE_HAND.begin(), ONE_HAND.end() - 1});
        ASSERT_TRUE(test::limitFileSize(driver.processId(), 4));
        driver.send({ONE_HAND.back()});
        driver.send(nextHand);
        if (ending.isRoomAtTheEnd) {
            ASSERT_TRUE(test::limitFileSize(driver.processId(), RLIM_INFINITY));
        }
        const int exitCode = ending.end(driver);
        const std::string output = driver.output();

        EXPECT_THAT(output,
                    HasSubstr(R"({"result":true,"engineState":"wait_init_kyoku","messages":["[実行アクション]1A")"));
        EXPECT_THAT(output,
                    HasSubstr(R"("prompts":["init_kyokuしてください"],"unwritten":["./Score.json","./Yaku.json"]})"));
        for (const char* name : {"Score.json", "Yaku.json"}) {
            EXPECT_EQ(timesIn(output, std::string(name) + " could not be written, so it is kept"), 1) << name;
            EXPECT_EQ(timesIn(output, std::string(name) + " was still unwritten at the end"),
                      ending.isRoomAtTheEnd ? 0 : 1)
                << name;
        }
        EXPECT_EQ(timesIn(output, "engine-driver: a reply could not be written"), ending.isReplyLost ? 1 : 0);
        EXPECT_EQ(exitCode, ending.isRoomAtTheEnd && !ending.isReplyLost ? 0 : 1) << output;
        if (ending.isRoomAtTheEnd) {
            EXPECT_THAT(soFar(folder.path() / "Score.json"), HasSubstr("\"kCompNum\": 2,"));
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "Score.json"));
        }
    }
}

// Too many open files say nothing of what a file holds. The driver ends at once, the request in hand unanswered, and
// leaves the file as it is for its next run to read, but writes what a full disk kept from the other stores, as it does
// however else it ends.
TEST(EngineDriver, EndsAtOnceAndLeavesAStoreThatCannotBeReadButWritesTheOthers) {
    const test::TempFolder folder;
    const std::string saved = R"({"save1": "a match"})";
    replaceFile(folder.path() / "Save.json", saved);
    RunningDriver driver(folder, "driver", ".", "", Errors::ApartFromReplies,
                         {UNREADABLE_FILES, std::to_string(EMFILE)});
    driver.send({ONE_HAND.begin(), ONE_HAND.end() - 1});
    ASSERT_TRUE(test::limitFileSize(driver.processId(), 4));
    driver.send({ONE_HAND.back()});
    ASSERT_TRUE(test::limitFileSize(driver.processId(), RLIM_INFINITY));
    driver.post({R"({"cmd":"load"})", R"({"cmd":"getS","params":["gSpeed"]})"});

    EXPECT_EQ(driver.exitCode(), 1);
    const std::string output = driver.output();
    EXPECT_THAT(output, HasSubstr("engine-driver: ./Save.json cannot be read, so it is left as it is and the driver "
                                  "ends: open: Too many open files\n"));
    EXPECT_EQ(timesIn(driver.replies(), "\n"), static_cast<int>(ONE_HAND.size()));
    EXPECT_EQ(timesIn(output, "Score.json could not be written"), 1) << output;
    EXPECT_EQ(timesIn(output, "was still unwritten"), 0) << output;
    EXPECT_EQ(readFile(folder.path() / "Save.json"), saved);
    EXPECT_THAT(soFar(folder.path() / "Score.json"), HasSubstr("\"kCompNum\": 1,"));
    std::vector<std::string> names;
    for (const auto& [name, content] : storedIn(folder)) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("Save.json", "Score.json", "Setting.json", "Yaku.json", "tilvane.lock"));
}

// A signal to stop that comes while a request is answered ends the driver once the reply is written, before the next
// request that it was sent.
TEST(EngineDriver, AnswersTheRequestInHandBeforeASignalEndsIt) {
    const test::TempFolder folder;
    RunningDriver driver(folder, "driver");
    driver.send({R"({"cmd":"init"})"});
    // The reply names the key, and is larger than a pipe holds, so that the driver waits in writing it.
    const std::string key(2'000'000, 'k');
    driver.stopReader();
    driver.post({R"({"cmd":"setS","params":[")" + key + R"(",1]})", R"({"cmd":"getS","params":["gSpeed"]})"});
    driver.waitUntilWriting();
    driver.kill(SIGTERM);
    driver.resumeReader();

    EXPECT_EQ(driver.exitCode(), 0);
    const std::string replies = driver.replies();
    EXPECT_EQ(timesIn(replies, "\n"), 2);
    std::string last = replies.substr(replies.find('\n') + 1);
    const auto named = last.find(key);
    ASSERT_NE(named, std::string::npos);
    EXPECT_EQ(
        last.replace(named, key.size(), "…"),
        R"({"result":false,"engineState":"wait_init_game","messages":["設定失敗。Keyがありません:…"],"prompts":[]})"
        "\n");
}

// A reader that takes no more of a reply must not keep a signal to stop from ending the driver, nor leave it to be
// killed with the stores unwritten: they are written at once, and the reply waits for a second more, or until a second
// signal. That holds too when its errors wait for the same reader.
TEST(EngineDriver, EndsWhenASignalComesWhileNobodyReadsItsReply) {
    const auto bySignal = [](int signal) { return [signal](RunningDriver& driver) { driver.kill(signal); }; };
    // Both come while it is stopped, so that they are taken together, and the second cannot come too late.
    const auto byTwoSignals = [](RunningDriver& driver) {
        driver.kill(SIGSTOP);
        ASSERT_TRUE(waitFor([&] { return stateOf(driver.processId()) == 'T'; }));
        driver.kill(SIGTERM);
        driver.kill(SIGHUP);
        driver.kill(SIGCONT);
    };
    // Killed once it has taken the signal, it has written the stores all the same. Had the test come too late, it would
    // have ended by itself.
    const auto byAKillAfterSIGTERM = [](RunningDriver& driver) {
        driver.kill(SIGTERM);
        driver.waitUntilStopping();
        driver.kill(SIGKILL);
    };
    const std::string lost = "engine-driver: a reply could not be written: ";
    const std::string lostAfterASecond = lost + "its reader took no more of it for a second after the signal to stop\n";
    const struct {
        const char* name;
        std::function<void(RunningDriver&)> stop;
        Errors errors;
        std::optional<int> exitCode;
        std::optional<std::string> said;
    } cases[] = {
        {"SIGTERM", bySignal(SIGTERM), Errors::ApartFromReplies, 1, lostAfterASecond},
        {"SIGINT", bySignal(SIGINT), Errors::ApartFromReplies, 1, lostAfterASecond},
        {"SIGHUP", bySignal(SIGHUP), Errors::ApartFromReplies, 1, lostAfterASecond},
        {"a second signal", byTwoSignals, Errors::ApartFromReplies, 1,
         lost + "a second signal to stop came while it waited for its reader\n"},
        {"SIGKILL after SIGTERM", byAKillAfterSIGTERM, Errors::ApartFromReplies, std::nullopt, std::nullopt},
        {"SIGTERM with the errors read by the reader of the replies", bySignal(SIGTERM), Errors::WithReplies, 1,
         std::nullopt},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.name);
        const test::TempFolder folder;
        RunningDriver driver(folder, "driver", ".", "", ending.errors);
        driver.send({ONE_HAND.begin(), ONE_HAND.end() - 1});
        ASSERT_TRUE(test::limitFileSize(driver.processId(), 4));
        driver.send({ONE_HAND.back()});
        ASSERT_TRUE(test::limitFileSize(driver.processId(), RLIM_INFINITY));
        driver.stopReader();
        // The reply names the key, and is larger than a pipe holds.
        driver.post({R"({"cmd":"setS","params":[")" + std::string(2'000'000, 'k') + R"(",1]})"});
        driver.waitUntilWriting();
        ending.stop(driver);

        const int exitCode = driver.exitCode();
        if (ending.exitCode) {
            EXPECT_EQ(exitCode, *ending.exitCode);
        }
        EXPECT_THAT(driver.output(), HasSubstr("engine-driver: ./Score.json could not be written, so it is kept"));
        EXPECT_THAT(soFar(folder.path() / "Score.json"), HasSubstr("\"kCompNum\": 1,"));
        if (ending.said) {
            EXPECT_THAT(driver.errors(), testing::EndsWith(*ending.said));
        }
    }
}

// What the driver is given as its output, and the other end of it, from which the test reads.
struct OutputEnds {
    Descriptor theirs;
    Descriptor ours;
};

OutputEnds nonBlocking(OutputEnds ends) {
    fcntl(ends.theirs.get(), F_SETFL, fcntl(ends.theirs.get(), F_GETFL) | O_NONBLOCK);
    return ends;
}

OutputEnds aPipe() {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
    return {Descriptor(ends[1]), Descriptor(ends[0])};
}

OutputEnds aSocket() {
    std::array<int, 2> ends{};
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    return {Descriptor(ends[1]), Descriptor(ends[0])};
}

// Raw, so that it writes the line ends as they are.
OutputEnds aTerminal() {
    Descriptor master(open("/dev/ptmx", O_RDWR | O_NOCTTY | O_CLOEXEC));
    EXPECT_TRUE(master.isOpen() && grantpt(master.get()) == 0 && unlockpt(master.get()) == 0);
    Descriptor terminal(open(ptsname(master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios settings{};
    tcgetattr(terminal.get(), &settings);
    cfmakeraw(&settings);
    tcsetattr(terminal.get(), TCSANOW, &settings);
    return {std::move(terminal), std::move(master)};
}

// What `writer` writes into `from`, a little at a time with a pause after each, until it has ended. At the time limit
// the test fails with what was read so far.
std::string readSlowly(int from, Child& writer) {
    fcntl(from, F_SETFL, fcntl(from, F_GETFL) | O_NONBLOCK);
    std::string read;
    const auto deadline = std::chrono::steady_clock::now() + TIME_LIMIT;
    for (;;) {
        // Asked before reading, so that what it wrote before its end is all read.
        const bool hasEnded = writer.hasEnded();
        std::array<char, 4096> chunk;
        for (ssize_t count = 0; (count = ::read(from, chunk.data(), chunk.size())) > 0;) {
            read.append(chunk.data(), static_cast<std::size_t>(count));
            if (!hasEnded) break;
        }
        if (hasEnded) return read;
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "no end after " << TIME_LIMIT.count() << " s";
            return read;
        }
        usleep(1000);
    }
}

// A parent may hand the driver an output that it made non-blocking, as some runtimes do with their own. Each reply is
// written whole all the same, whatever the output is and however slowly it is read, and the output's open file, which
// the parent shares, keeps its flags.
TEST(EngineDriver, WritesEachReplyWholeToWhateverItsOutputIs) {
    const test::TempFolder folder;
    // Each reply names its key, and so tells which request it answers.
    std::string requests;
    std::string replies;
    for (int i = 0; i < 40; ++i) {
        const std::string key = std::to_string(i) + std::string(10'000, static_cast<char>('a' + i % 26));
        requests += std::string(R"({"cmd":"setS","params":[")") + key + R"(",1]})" + '\n' + HAND + '\n';
        replies += std::string(R"({"result":false,"engineState":"wait_init","messages":["設定失敗。Keyがありません:)") +
                   key + R"("],"prompts":[]})" + '\n' + READING + '\n';
    }
    replaceFile(folder.path() / "requests", requests);
    const std::filesystem::path file = folder.path() / "replies";
    const struct {
        const char* name;
        std::function<OutputEnds()> make;
    } outputs[] = {
        {"a non-blocking pipe", [] { return nonBlocking(aPipe()); }},
        {"a pipe", aPipe},
        {"a non-blocking socket", [] { return nonBlocking(aSocket()); }},
        {"a non-blocking terminal", [] { return nonBlocking(aTerminal()); }},
        {"the master side of a non-blocking terminal",
         [] {
             OutputEnds ends = aTerminal();
             std::swap(ends.theirs, ends.ours);
             return nonBlocking(std::move(ends));
         }},
        {"a file",
         [&] { return OutputEnds{Descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))}; }},
    };
    for (const auto& [name, make] : outputs) {
        SCOPED_TRACE(name);
        const OutputEnds ends = make();
        const int flags = fcntl(ends.theirs.get(), F_GETFL);
        const Descriptor input(open((folder.path() / "requests").c_str(), O_RDONLY | O_CLOEXEC));
        const Descriptor errors(
            open((folder.path() / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        Child driver({ENGINE_DRIVER, "--data-dir", folder.path() / "data"},
                     {input.get(), ends.theirs.get(), errors.get()});
        const std::string read = ends.ours.isOpen() ? readSlowly(ends.ours.get(), driver) : "";
        EXPECT_EQ(driver.wait(), 0);
        EXPECT_EQ(ends.ours.isOpen() ? read : readFile(file), replies);
        EXPECT_EQ(fcntl(ends.theirs.get(), F_GETFL), flags);
        EXPECT_EQ(readFile(folder.path() / "errors"), "");
    }
}

// Under nohup SIGHUP is ignored by the user's choice, and SIGTERM may be. A script's background job is given SIGINT
// ignored by no choice of its user's, so that one still ends the driver.
TEST(EngineDriver, TakesOnlySIGINTOfTheSignalsToStopThatItStartsWithIgnored) {
    const test::TempFolder folder;
    RunningDriver driver(folder, "driver", ".", "HUP TERM INT");
    driver.send({R"({"cmd":"init"})"});
    driver.kill(SIGHUP);
    driver.kill(SIGTERM);
    // Had either been taken, it would have ended the driver before this request.
    driver.send({R"({"cmd":"getS","params":["gSpeed"]})"});
    driver.kill(SIGINT);
    EXPECT_EQ(driver.exitCode(), 0);
}

// A saved match takes more than a kilobyte even before the first match, and these replies take less. The save is made
// all the same, and its file named as unwritten.
TEST(EngineDriver, KeepsASavePastTheFileSizeLimitForALaterWriteAndGoesOn) {
    const test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Save.json";
    run(folder, {R"({"cmd":"init"})", R"({"cmd":"init_game","params":[1]})", R"({"cmd":"init_kyoku","params":[1]})",
                 R"({"cmd":"save"})"});
    const std::string saved = readFile(file);

    Output output;
    {
        const test::FullDisk roomForTheReplies(1024);
        output = run(folder, {R"({"cmd":"init"})", R"({"cmd":"save"})", R"({"cmd":"getS","params":["gSpeed"]})"}, "",
                     ">replies 2>errors", 1);
    }
    ASSERT_EQ(output.replies.size(), 3U);
    EXPECT_EQ(output.replies[1], R"({"result":true,"engineState":"wait_init_game","messages":["セーブ成功"],)"
                                 R"("prompts":["init_gameしてください"],"unwritten":["./Save.json"]})");
    EXPECT_THAT(output.replies[2], HasSubstr(R"("value":200,"unwritten":["./Save.json"]})"));
    EXPECT_THAT(output.errors, testing::MatchesRegex("engine-driver: ./Save.json could not be written, [^\n]*: write: "
                                                     "File too large\nengine-driver: ./Save.json was still unwritten "
                                                     "at the end[^\n]*\n"));
    EXPECT_EQ(readFile(file), saved);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

// The records of finished hands may be cut short, but a lost reply would leave the other end waiting.
TEST(EngineDriver, GoesOnPastTheFileSizeLimitWhileItsRepliesFit) {
    constexpr std::size_t ROOM = 4096;
    const std::vector<std::string> hand = {R"({"cmd":"init"})", R"({"cmd":"init_game","params":[1]})",
                                           R"({"cmd":"init_kyoku","params":[1]})",
                                           R"({"cmd":"action","params":["1A"]})"};
    for (const bool areRepliesFull : {false, true}) {
        const test::TempFolder folder;
        std::ofstream(folder.path() / (areRepliesFull ? "replies" : "errors")) << std::string(ROOM, '.');
        Output output;
        {
            const test::FullDisk room(ROOM);
            output = run(folder, hand, "--verbose", ">>replies 2>>errors", areRepliesFull ? 1 : 0);
        }
        if (areRepliesFull) {
            EXPECT_THAT(output.errors, HasSubstr("a reply could not be written"));
        } else {
            EXPECT_EQ(output.replies.size(), hand.size());
            EXPECT_EQ(output.errors.size(), ROOM);
        }
    }
}

TEST(EngineDriver, RefusesALineItCannotUseAndGoesOn) {
    std::vector<std::string> lines = {
        "",
        "{",
        "[1]",
        "{}",
        "{\"\xff\xfe\":1}",
        R"({"judge":7})",
        R"({"judge":{}})",
        R"({"cmd":7})",
        R"({"cmd":"init","params":7})",
        R"({"cmd":"init","params":[null]})",
        R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})",
        handWith(":16", ":4294967312"),
        handWith(":16", ":18446744073709551615"),
        handWith(":16", ":1e999"),
        handWith(":16", ":16.5"),
        handWith(":16", R"(:"16")"),
        handWith("[]", "[[2]]"),
        handWith("[]", "[[3,0]]"),
        handWith("[5]", "5"),
        handWith("[5]", "[1,2,3,4,5,6,7,8,9,10,11]"),
        handWith(":4", ":5"),
        handWith("false", "0"),
    };
    lines.emplace_back(HAND);

    const std::vector<std::string> replies = repliesTo(lines);
    ASSERT_EQ(replies.size(), lines.size());
    for (std::size_t i = 0; i + 1 < replies.size(); ++i) {
        EXPECT_THAT(replies[i], StartsWith(R"({"result":false,"error":")")) << "line " << i;
    }
    EXPECT_EQ(replies.back(), READING);
}

}  // namespace
}  // namespace tilvane
