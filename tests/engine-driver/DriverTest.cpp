#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct Output {
    std::vector<std::string> replies;
    std::string errors;
};

// Runs the real program in the folder to the end of its input, and expects it to end with `exitCode`.
Output runOn(const std::filesystem::path& dir, const std::string& dataDir, const std::vector<std::string>& requests,
             const char* options = "", const char* outputs = ">replies 2>errors", int exitCode = 0) {
    std::ofstream(dir / "requests") << join(requests, "\n") << '\n';
    const std::string command = format("cd '{0}' && '{1}' --data-dir '{2}' {3} <requests {4}", dir.string(),
                                       ENGINE_DRIVER, dataDir, options, outputs);
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == exitCode) << "status " << status;

    Output output{.errors = readFile(dir / "errors")};
    std::ifstream replies(dir / "replies");
    for (std::string line; std::getline(replies, line);) output.replies.push_back(line);
    return output;
}

Output run(const test::TempFolder& folder, const std::vector<std::string>& requests, const char* options = "",
           const char* outputs = ">replies 2>errors", int exitCode = 0) {
    return runOn(folder.path(), ".", requests, options, outputs, exitCode);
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

// What the stores and the lock hold, without the files that run() talks to the program through.
std::map<std::string, std::string> storedIn(const test::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        if (name.find('.') != std::string::npos) files[name] = readFile(entry.path());
    }
    return files;
}

// The number of the system call that a process of ours waits in, "running" when it waits in none, or "" once it is
// gone.
std::string systemCallOf(pid_t process) {
    std::ifstream file(format("/proc/{0}/syscall", process));
    std::string number;
    file >> number;
    return number;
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

// A driver that reads its requests from us, for as long as we keep the pipe open.
class RunningDriver {
public:
    // Its replies, its errors, its process id, that of the reader of its replies, and its exit code go to files named
    // after it, in the folder that it starts in. The replies and errors go through pipes of their own, so that a limit
    // on the size of the driver's files holds its stores alone, and the one of the replies can be closed alone. It
    // starts with the `ignored` signals ignored, and through the `runner`, a program and its arguments, if one is
    // given.
    RunningDriver(const test::TempFolder& folder, const std::string& name, const std::string& dataDir = ".",
                  const std::string& ignored = "", const std::vector<std::string>& runner = {})
        : mReplies(folder.path() / (name + "-replies")),
          mErrors(folder.path() / (name + "-errors")),
          mProcessId(folder.path() / (name + "-pid")),
          mReaderId(folder.path() / (name + "-reader-pid")),
          mExitCode(folder.path() / (name + "-exit")),
          mInput(
              popen(format("cd '{0}' && {{ (sh -c '{8}echo $$ >\"$0\" && exec \"$@\"' '{1}' {9}'{2}' --data-dir '{3}'; "
                           "echo $? >'{4}') 2>&1 >&3 3>&- | cat >'{5}' 3>&-; }} 3>&1 | "
                           "sh -c 'echo $$ >\"$0\" && exec cat >\"$1\"' '{6}' '{7}'",
                           folder.path().string(), mProcessId.string(), ENGINE_DRIVER, dataDir, mExitCode.string(),
                           mErrors.string(), mReaderId.string(), mReplies.string(),
                           ignored.empty() ? "" : "trap \"\" " + ignored + "; ",
                           runner.empty() ? "" : "'" + join(runner, "' '") + "' ")
                        .c_str(),
                    "w")) {}
    ~RunningDriver() {
        if (mIsReaderStopped) resumeReader();
        if (mInput) pclose(mInput);
    }

    // Ends its input, and returns its exit code once it has ended.
    int finish() {
        if (mInput) pclose(std::exchange(mInput, nullptr));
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

    // Returns once all are answered.
    void send(const std::vector<std::string>& requests) {
        post(requests);
        waitFor([&] { return answered() >= mSent; });
        ASSERT_EQ(answered(), mSent) << output();
    }

    // Returns once all are sent, answered or not.
    void post(const std::vector<std::string>& requests) {
        for (const std::string& request : requests) std::fputs((request + '\n').c_str(), mInput);
        std::fflush(mInput);
        mSent += requests.size();
    }

    pid_t processId() const { return std::stoi(readFile(mProcessId)); }
    void kill(int signal = SIGKILL) const { ::kill(processId(), signal); }

    // Returns once it waits in writing a reply, which it does while the reader of its replies is stopped and the pipe
    // is full.
    void waitUntilWriting() const {
        ASSERT_TRUE(waitFor([&] { return systemCallOf(processId()) == std::to_string(SYS_write); }));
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
    pid_t readerId() const { return std::stoi(readFile(mReaderId)); }

    std::size_t answered() const {
        const std::string replies = soFar(mReplies);
        return static_cast<std::size_t>(std::count(replies.begin(), replies.end(), '\n'));
    }

    std::filesystem::path mReplies;
    std::filesystem::path mErrors;
    std::filesystem::path mProcessId;
    std::filesystem::path mReaderId;
    std::filesystem::path mExitCode;
    FILE* mInput;
    std::size_t mSent = 0;
    bool mIsReaderStopped = false;
};

// Each program writes the stores whole from what it holds, so a second one on the folder would undo the first's counts.
TEST(EngineDriver, LeavesAFolderThatAnotherProgramKeepsAlone) {
    const test::TempFolder folder;
    const auto expectRefusal = [&](const std::string& said) {
        const auto stored = storedIn(folder);
        const Output refused = run(folder, ONE_HAND, "", ">replies 2>errors", 1);
        EXPECT_THAT(refused.replies, testing::IsEmpty());
        EXPECT_EQ(refused.errors, said);
        EXPECT_EQ(storedIn(folder), stored);
    };
    {
        RunningDriver first(folder, "first");
        first.send(ONE_HAND);
        expectRefusal("engine-driver: the data folder . is in use by the game or another engine-driver\n");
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
        "driver on another machine, by an earlier version, or by a copy on another folder that shares the file\n"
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
        EXPECT_THAT(runOn(home.path(), folder, count, "", ">replies 2>errors", 1).errors, HasSubstr("is in use"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lockFile)));

        std::filesystem::rename(folder, moved);
        EXPECT_THAT(runOn(home.path(), moved, count, "", ">replies 2>errors", 1).errors, HasSubstr("is in use"));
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
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(readFile(folder.path() / "tilvane.lock"), "");
    }
    EXPECT_THAT(run(folder, {R"({"cmd":"getSc","params":["kCompNum"]})"}).replies,
                ElementsAre(HasSubstr(R"("value":1)")));
}

// Either is told at the start, since each failed save would tell only the verbose output, and the driver goes on. The
// stores try each write all the same, and one that cannot be written fails each, which is no news then.
TEST(EngineDriver, SaysOnceThatAFolderCannotBeWrittenOrLocked) {
    const test::TempFolder home;
    replaceFile(home.path() / "file", "");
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
        {"a file system without locks", format("'{0}'", WITHOUT_LOCKS), home.path() / "data",
         "engine-driver: the data folder cannot be locked, so a second program on it would not be kept out: "
         "[^\n]*No locks available\n"},
    };
    for (const auto& [name, runner, folder, said] : cases) {
        SCOPED_TRACE(name);
        const std::string command = format("{0} '{1}' --data-dir '{2}' <'{3}' 2>&1 >/dev/null", runner, ENGINE_DRIVER,
                                           folder.string(), requests.string());
        FILE* output = popen(command.c_str(), "r");
        std::string text;
        for (int c = 0; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
        EXPECT_EQ(WEXITSTATUS(pclose(output)), 0);
        EXPECT_THAT(text, testing::MatchesRegex(said));
    }
}

// A hand that ends on a full disk is answered as ever, and its statistics are kept for a later write, told of once for
// each file. However the driver ends, the requests end as with the end of its input: what was kept is written once
// there is room, as the game's close does, and otherwise named as lost, and the driver fails then.
TEST(EngineDriver, WritesWhatAFullDiskKeptFromTheFilesHoweverItEnds) {
    const auto byTheEndOfItsInput = [](RunningDriver& driver) { return driver.finish(); };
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
        for (const char* name : {"Score.json", "Yaku.json"}) {
            EXPECT_EQ(timesIn(output, std::string(name) + " could not be written, so it is kept"), 1) << name;
            EXPECT_EQ(timesIn(output, std::string(name) + " was still unwritten at the end"),
                      ending.isRoomAtTheEnd ? 0 : 1)
                << name;
        }
        EXPECT_EQ(timesIn(output, "a reply could not be written"), ending.isReplyLost ? 1 : 0);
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
    RunningDriver driver(folder, "driver", ".", "", {UNREADABLE_FILES, std::to_string(EMFILE)});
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

// A saved match takes more than a kilobyte even before the first match, and these replies take less.
TEST(EngineDriver, RefusesASavePastTheFileSizeLimitAndGoesOn) {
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
    EXPECT_THAT(output.replies[1], StartsWith(R"({"result":false,)"));
    EXPECT_THAT(output.replies[2], HasSubstr(R"("value":200)"));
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
