// The installed program, from outside and with no window.

#include <csignal>
#include <functional>

#include <gmock/gmock.h>

#include "app/program/InstalledGame.h"
#include "base/File.h"
#include "base/Format.h"
#include "support/Impostors.h"
#include "support/Locks.h"

namespace tilvane::test {
namespace {

namespace fs = std::filesystem;
using testing::FieldsAre;
using testing::HasSubstr;

const std::string NO_SCREEN = "SDL_VIDEODRIVER=dummy";

class ProgramTest : public testing::Test {
protected:
    Process start(Process::Words arguments, const Process::Words& environment = {NO_SCREEN}) const {
        arguments.insert(arguments.begin(), game.program());
        return Process(arguments, game.environment(environment));
    }

    static void expectRefusal(Process&& process, const std::string& reason) {
        EXPECT_THAT(process.finish(),
                    FieldsAre(testing::Gt(0), testing::MatchesRegex("tilvane: [^\n]*" + reason + "[^\n]*\n")));
    }

    InstalledGame game;
};

TEST_F(ProgramTest, ComesWithADesktopEntryItsIconAndTheFontsLicence) {
    const fs::path share = game.root() / "share";
    const fs::path entry = share / "applications/tilvane.desktop";
    EXPECT_THAT(Process({"desktop-file-validate", entry}).finish(), FieldsAre(0, ""));
    EXPECT_THAT(readFile(entry), testing::AllOf(HasSubstr("\nExec=tilvane\n"), HasSubstr("\nIcon=tilvane\n")));
    EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor/256x256/apps/tilvane.png"));
    EXPECT_THAT(readFile(share / "tilvane/fonts/LICENSE"), HasSubstr("IPA Font License"));
}

TEST_F(ProgramTest, AnswersHelpAndVersionWithoutADisplay) {
    EXPECT_THAT(start({"--help"}, {}).finish(), FieldsAre(0, HasSubstr("--data-dir DIR")));
    EXPECT_THAT(start({"--version"}, {}).finish(), FieldsAre(0, HasSubstr("tilvane 1.")));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    for (const char* size : {"480", "480x", "0x854", "480x854x2", "480x99999999999"}) {
        expectRefusal(start({"--size", size}), "--size");
    }
    expectRefusal(start({"--colour"}), "--colour");
    expectRefusal(start({"--device", "toaster"}), "toaster");
    expectRefusal(start({}, {}), "no display");
    for (const char* file : {"atlas/pai.png", "fonts/migmix-1p-bold.ttf"}) {
        fs::remove(game.root() / "share/tilvane" / file);
        expectRefusal(start({}), file);
    }
}

// Nothing writes to the FIFOs, so a start that opened one would wait for ever.
TEST_F(ProgramTest, StartsOrRefusesAtOnceWithAFifoForAPictureOrAFont) {
    const fs::path share = game.root() / "share/tilvane";
    const auto plantFifo = [&](const char* file) {
        fs::rename(share / file, share / (std::string(file) + ".kept"));
        plant(Impostor::Fifo, share / file);
    };
    const auto restore = [&](const char* file) {
        fs::remove(share / file);
        fs::rename(share / (std::string(file) + ".kept"), share / file);
    };
    for (const char* file : {"atlas/pai.png", "fonts/migmix-1p-regular.ttf"}) {
        plantFifo(file);
        expectRefusal(start({}), file);
        restore(file);
    }
    plantFifo("icon.png");
    Process process = start({"--verbose"});
    process.waitUntil("the start", [&] { return process.timesSaid("onStageResize") > 0; });
    process.send(SIGTERM);
    EXPECT_EQ(process.finish().exitCode, 0) << process.output();
}

TEST_F(ProgramTest, RunsAsAPhoneOrWithoutADataFolder) {
    const std::string warning = "nothing will be kept";
    const fs::path file = game.home() / "file";
    replaceFile(file, "");
    const fs::path atTheLimit = makeFolderAtTheLengthLimit(game.home() / "long");
    const struct {
        Process::Words arguments;
        std::string variable;
        int warnings;
    } cases[] = {
        {{"--verbose", "--device", "iphone"}, "LANG=ja_JP.UTF-8", 0},
        {{"--verbose", "--data-dir", "/dev/null/data"}, "LANG=C", 1},
        {{"--verbose"}, "XDG_DATA_HOME=/dev/null/data", 1},
        // Found at the start, where each failed save would only tell the verbose output.
        {{"--verbose", "--data-dir", file}, "LANG=C", 1},
        // The stores name their files from the folder, so its path may leave no room for a name in it.
        {{"--verbose", "--data-dir", atTheLimit}, "LANG=C", 0},
        // Ignored, as a relative value should be: from the root folder, where the game starts, it leads nowhere.
        {{"--verbose"}, "XDG_DATA_HOME=dev/null/data", 0},
    };
    for (const auto& [arguments, variable, warnings] : cases) {
        Process process = start(arguments, {NO_SCREEN, variable});
        process.waitUntil("the start", [&] { return process.timesSaid("onStageResize") > 0; });
        process.send(SIGTERM);
        EXPECT_EQ(process.finish().exitCode, 0) << process.output();
        EXPECT_EQ(process.timesSaid(warning), warnings) << variable;
    }
}

// Builds before the folder's own lock locked only tilvane.lock, as a copy on another machine does over a network file
// system, and the machine that serves the folder holds those locks as record locks. Whichever comes first keeps the
// other out, and the refusal says that the lock file is held, and how to free it.
template <class OtherLock>
void expectToKeepOutAndBeKeptOutBy(const InstalledGame& game, const std::function<Process(Process::Words)>& start) {
    fs::create_directories(game.dataDir());
    const fs::path lockFile = game.dataDir() / "tilvane.lock";
    {
        const OtherLock other(game.dataDir());
        ASSERT_TRUE(other.isTaken());
        const std::string said =
            "tilvane: the data folder {0} is in use through its lock file {1}, by the game or the engine driver on "
            "another machine, by an earlier version, by a copy on another folder that shares the file through hard "
            "links, or by a copy on this machine that reaches the folder through another mount, such as a FUSE mount "
            "(--data-dir names another)\ntilvane: if none of those is running, removing {1} frees the folder\n";
        // As the user's data folder is named, with a slash at its end.
        EXPECT_THAT(start({}).finish(), FieldsAre(1, format(said, (game.dataDir() / "").string(), lockFile.string())));
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(game.dataDir())) left.push_back(entry.path().filename());
        EXPECT_THAT(left, testing::ElementsAre("tilvane.lock"));
    }
    Process process = start({"--verbose"});
    process.waitUntil("the start", [&] { return process.timesSaid("onStageResize") > 0; });
    EXPECT_FALSE(OtherLock(game.dataDir()).isTaken());
    process.send(SIGTERM);
    EXPECT_EQ(process.finish().exitCode, 0) << process.output();
}

TEST_F(ProgramTest, KeepsOutAndIsKeptOutByALockOfTheLockFileAlone) {
    const auto starter = [this](Process::Words arguments) { return start(std::move(arguments)); };
    {
        SCOPED_TRACE("flock, as an earlier build or a copy on another machine takes it");
        expectToKeepOutAndBeKeptOutBy<EarlierBuildLock>(game, starter);
    }
    {
        SCOPED_TRACE("a record lock, as the machine that serves the folder holds the others'");
        expectToKeepOutAndBeKeptOutBy<ServedLock>(game, starter);
    }
}

// A copy made of hard links shares the lock file, which the refusal tells, and the ordinary refusal by a copy on this
// machine advises removing nothing. Nor does it where the folder cannot be locked, since the holder of its lock file
// may then be a copy on this very folder.
TEST_F(ProgramTest, SaysWhichLockKeepsItOut) {
    const fs::path copy = game.home() / "copy";
    const std::string inUse = "tilvane: the game or the engine driver is already running with the data folder " +
                              (game.dataDir() / "").string() + " (--data-dir names another)\n";
    fs::create_directories(game.dataDir());
    {
        const ServedLock copyOnTheSameFolder(game.dataDir());
        ASSERT_TRUE(copyOnTheSameFolder.isTaken());
        EXPECT_THAT(Process({WITHOUT_LOCKS, "--flock", game.program()}, game.environment({NO_SCREEN})).finish(),
                    FieldsAre(1, inUse));
    }
    Process first = start({"--verbose"});
    first.waitUntil("the start", [&] { return first.timesSaid("onStageResize") > 0; });
    const auto [exitCode, output] = start({}).finish();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output, inUse);

    fs::create_directory(copy);
    for (const auto& entry : fs::directory_iterator(game.dataDir())) {
        fs::create_hard_link(entry, copy / entry.path().filename());
    }
    const auto [copysExitCode, copysOutput] = start({"--data-dir", copy}).finish();
    EXPECT_EQ(copysExitCode, 1);
    EXPECT_THAT(copysOutput, testing::MatchesRegex("tilvane: the data folder [^\n]*/copy is in use through its lock "
                                                   "file [^\n]*/copy/tilvane.lock, [^\n]*\n"
                                                   "tilvane: the lock file has other names, so this folder is a copy "
                                                   "made of hard links, or the original of one\n"
                                                   "tilvane: if none of those is running, removing [^\n]*/copy/"
                                                   "tilvane.lock frees the folder\n"));
    first.send(SIGTERM);
    EXPECT_EQ(first.finish().exitCode, 0) << first.output();
}

// A launcher may start the game with its standard streams closed. The folder and the lock file would then take their
// numbers, and the debug output would go into the lock file.
TEST_F(ProgramTest, StartsWithItsStandardStreamsClosed) {
    const fs::path lockFile = game.dataDir() / "tilvane.lock";
    for (const char* closing : {">&- 2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closing);
        fs::remove_all(game.dataDir());
        Process process({"/bin/sh", "-c", format("exec \"$0\" --verbose {0}", closing), game.program()},
                        game.environment({NO_SCREEN}));
        // The streams are opened before anything else, so by the time the lock file is there.
        process.waitUntil("the lock file", [&] { return fs::exists(lockFile); });
        for (const int stream : {0, 1, 2}) {
            EXPECT_EQ(fs::read_symlink(format("/proc/{0}/fd/{1}", process.id(), stream)), "/dev/null") << stream;
        }
        process.send(SIGTERM);
        EXPECT_EQ(process.finish().exitCode, 0);
        EXPECT_EQ(fs::file_size(lockFile), 0U);
    }
}

// Too many open files say nothing of what a file holds, so none is set aside or written over. The saved match is read
// only when the table is entered, and the game finds at the start that it cannot be, before a match could be lost.
TEST_F(ProgramTest, DoesNotStartWhenAStoreCannotBeReadAndLeavesItsFile) {
    const fs::path file = game.dataDir() / "Save.json";
    const std::string saved = R"({"save1": "a match"})";
    replaceFile(file, saved);
    Process process({UNREADABLE_FILES, std::to_string(EMFILE), game.program()}, game.environment({NO_SCREEN}));
    EXPECT_THAT(process.finish(), FieldsAre(1, "tilvane: " + file.string() +
                                                   " cannot be read, so the game leaves it as it is and ends: open: "
                                                   "Too many open files\n"));
    EXPECT_EQ(readFile(file), saved);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(game.dataDir())) left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("Save.json", "tilvane.lock"));
}

// On a file system that has no locks a second copy could run on the folder, and the player is told, not only in the
// debug output. So is a lock file that another user left, and that can only be read: its lock for reading lets in
// others that can only read it too. The permissions bind the game, root too, in that case.
TEST_F(ProgramTest, SaysThatItsFolderCannotBeLockedAndPlays) {
    const fs::path lockFile = game.dataDir() / "tilvane.lock";
    const struct {
        const char* name;
        Process::Words runner;
        std::string said;
        std::string once;
    } cases[] = {
        {"a file system without locks",
         {WITHOUT_LOCKS},
         "tilvane: the data folder cannot be locked, so a second copy on it would not be kept out: [^\n]*No locks "
         "available",
         "cannot be locked"},
        {"a lock file that can only be read",
         {WITHOUT_LOCKS, "--permissions"},
         "tilvane: the lock file can only be read, so its locks keep out no copy on another machine that can only "
         "read it too, and perhaps none on this one through another mount: " +
             lockFile.string() + ": Permission denied",
         "can only be read"},
    };
    replaceFile(lockFile, "");
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const auto& [name, runner, said, once] : cases) {
        SCOPED_TRACE(name);
        Process::Words command = runner;
        command.insert(command.end(), {game.program(), "--verbose"});
        Process process(command, game.environment({NO_SCREEN}));
        process.waitUntil("the start", [&] { return process.timesSaid("onStageResize") > 0; });
        process.send(SIGTERM);
        EXPECT_EQ(process.finish().exitCode, 0) << process.output();
        EXPECT_THAT(process.output(), testing::ContainsRegex("(^|\n)" + said + "\n"));
        EXPECT_EQ(process.timesSaid(once), 1);
    }
}

}  // namespace
}  // namespace tilvane::test
