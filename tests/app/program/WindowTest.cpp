// The installed program in a real window, played with the mouse. Seats and deals come from the clock, so a wait passes
// any call on offer, or allows for a win or the hand's end coming first. The game ignores taps during a transition, so
// a step repeats a tap until it sees the effect, at a spot where one tap too many does nothing.

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>

#include "app/program/InstalledGame.h"
#include "app/program/XServer.h"
#include "base/DataFolderLock.h"
#include "base/Descriptor.h"
#include "base/File.h"
#include "host/sdl/SdlPictureFiles.h"
#include "support/FullDisk.h"
#include "support/Impostors.h"
#include "support/Locks.h"

namespace tilvane::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Area = XServer::Area;
using Spot = XServer::Spot;

// At this size a pixel is a design unit.
const std::string SIZE = "320x568";

constexpr Spot START_BUTTON = {160, 245};
constexpr Spot HELP_BUTTON = {160, 388};
constexpr Spot SETTINGS_BUTTON = {215, 22};
constexpr Spot CLOSE_BUTTON = {258, 38};
constexpr Spot FELT = {4, 330};
constexpr Spot DRAWN_TILE = {304, 382};

constexpr Area TITLE = {60, 120, 220, 50};
constexpr Area HAND = {0, 364, 292, 38};
constexpr Area FIRST_TILE_FOOT = {8, 392, 14, 4};
constexpr Area DRAWN_TILE_FOOT = {298, 392, 14, 4};
constexpr Area ABOVE_DRAWN_TILE = {298, 359, 14, 4};

// The debug output gives a hand's record when it ends.
const std::string HAND_RECORD = "[表ドラ]";

const Process::Words SOFTWARE_RENDERER = {"SDL_RENDER_DRIVER=software"};
// The graphics driver leaks, and its stacks cannot be suppressed by name since it is unloaded before the report.
const Process::Words USUAL_RENDERER = {"ASAN_OPTIONS=detect_leaks=0"};

class WindowTest : public testing::Test {
protected:
    // `runner`, when given, is the command that runs the game, as a shell would.
    void launch(const fs::path& program, const Process::Words& options = {"--verbose"}, Process::Words runner = {}) {
        process.reset();
        screen.waitUntilEmpty();

        Process::Words command = std::move(runner);
        command.insert(command.end(), {program, "--size", SIZE});
        command.insert(command.end(), options.begin(), options.end());
        Process::Words environment = game.environment(renderer);
        environment.push_back(screen.variable());
        process.emplace(command, environment);
    }

    void tapUntil(Spot spot, const std::string& what, const std::function<bool()>& condition) {
        process->waitUntil(what, [&] {
            if (condition()) return true;
            screen.click(spot);
            return false;
        });
    }

    void tapUntilSaid(Spot spot, const std::string& line) {
        const int before = process->timesSaid(line);
        tapUntil(spot, line, [&] { return process->timesSaid(line) > before; });
    }

    bool showsTile(const Area& area) const {
        return std::ranges::any_of(screen.pixels(area), [](auto rgb) { return (rgb & 0xC0C0C0) == 0xC0C0C0; });
    }
    bool drawnTileRests() const { return showsTile(DRAWN_TILE_FOOT) && !showsTile(ABOVE_DRAWN_TILE); }
    bool handHasEnded() { return process->timesSaid(HAND_RECORD) > 0; }

    void openTable() {
        launch(game.program());
        tapUntil(START_BUTTON, "the table", [&] { return showsTile(FIRST_TILE_FOOT) || handHasEnded(); });
    }

    // Passes whatever call is offered. False when the hand ends first.
    bool playToOwnTurn() {
        tapUntil(FELT, "the human's turn", [&] { return handHasEnded() || drawnTileRests(); });
        return !handHasEnded();
    }

    // Afterwards no transition is running, so the table takes every tap.
    void openAndCloseSettings() {
        tapUntilSaid(SETTINGS_BUTTON, "onHide");
        tapUntilSaid(CLOSE_BUTTON, "onShow");
    }

    void startMatch() {
        do {
            fs::remove(saveFile());
            openTable();
        } while (!playToOwnTurn());
        openAndCloseSettings();
    }

    // Only the human's own moves change those tiles, so they stay as they were left while the others play on or offer
    // a call, until a result at the hand's end may cover them.
    void findTilesLeft() {
        process->waitUntil("the tiles that were left", [&] { return screen.pixels(HAND) == hand || handHasEnded(); });
    }

    // For a match that was left on the human's turn.
    void findSameHand() {
        process->waitUntil("the same hand", [&] { return screen.pixels(HAND) == hand && drawnTileRests(); });
    }

    // Discards the drawn tile, and remembers how the thirteen that stay look.
    void discard() {
        screen.click(DRAWN_TILE);
        process->waitUntil("a raised tile", [&] { return showsTile(ABOVE_DRAWN_TILE) && !showsTile(DRAWN_TILE_FOOT); });
        hand = screen.pixels(HAND);
        screen.click(DRAWN_TILE);
        process->waitUntil("the discard", [&] { return !showsTile(ABOVE_DRAWN_TILE); });
    }

    void expectCleanExit() { EXPECT_EQ(process->finish().exitCode, 0) << process->output(); }

    void quit() {
        screen.closeWindow();
        expectCleanExit();
    }

    fs::path saveFile() const { return game.dataDir() / "Save.json"; }

    auto savedDiscards() const {
        const auto match = nlohmann::json::parse(readFile(saveFile())).at("save1").at("mj");
        const int humanId = match.at("taku").at("playerInstance").at(0).at("index").get<int>() + 1;
        const std::vector<std::string> moves = match.at("tonpuLog").at("mLogKyokuHaifuList");
        return std::ranges::count_if(moves,
                                     [&](auto& move) { return move.starts_with(std::to_string(humanId) + "D"); });
    }

    InstalledGame game;
    XServer screen{SIZE};
    Process::Words renderer = SOFTWARE_RENDERER;
    std::optional<Process> process;
    XServer::Pixels hand;
};

TEST_F(WindowTest, AMatchGoesOnWhereItWasLeft) {
    renderer = USUAL_RENDERER;
    do {
        startMatch();
        discard();
    } while (!playToOwnTurn());
    openAndCloseSettings();
    findSameHand();
    quit();
    EXPECT_EQ(savedDiscards(), 1);
    const std::string saved = readFile(saveFile());

    openTable();
    findSameHand();
    openAndCloseSettings();
    quit();
    EXPECT_EQ(readFile(saveFile()), saved);
}

TEST_F(WindowTest, EveryWayOfQuittingSaves) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the close button", [&] { screen.closeWindow(); }},
        {"SIGTERM", [&] { process->send(SIGTERM); }},
        {"SIGINT", [&] { process->send(SIGINT); }},
        {"SIGHUP", [&] { process->send(SIGHUP); }},
    };
    for (const auto& [name, askToQuit] : ways) {
        SCOPED_TRACE(name);
        startMatch();
        ASSERT_EQ(savedDiscards(), 0);
        discard();
        askToQuit();
        expectCleanExit();
        EXPECT_EQ(savedDiscards(), 1);
    }
}

TEST_F(WindowTest, ALostDisplayEndsTheGameWithTheMatchSaved) {
    const struct {
        const char* name;
        Process::Words renderer;
        std::function<void()> loseDisplay;
    } losses[] = {
        {"a dropped connection", SOFTWARE_RENDERER, [&] { screen.dropWindowsClient(); }},
        {"a crashed server", USUAL_RENDERER, [&] { screen.kill(); }},
    };
    for (const auto& [name, drawnBy, loseDisplay] : losses) {
        SCOPED_TRACE(name);
        renderer = drawnBy;
        startMatch();
        discard();
        loseDisplay();
        EXPECT_THAT(process->finish(), FieldsAre(1, HasSubstr("tilvane: lost the display")));
        EXPECT_EQ(savedDiscards(), 1);
    }
}

// The log is the one thing that may be lost: to a file-size limit, or to a reader that has gone.
TEST_F(WindowTest, PlaysOnWhenItsLogCannotBeWritten) {
    constexpr std::size_t ROOM = 64 << 10;
    const fs::path log = game.home() / "log";
    std::ofstream(log) << std::string(ROOM, '.');
    const std::pair<const char*, Process::Words> logs[] = {
        {"a file at the size limit", {"/bin/sh", "-c", R"(exec "$@" 2>>"$0")", log}},
        {"a pipe that nobody reads", {"/bin/bash", "-c", R"("$@" 2>&1 | true; exit "${PIPESTATUS[0]}")", "bash"}},
    };
    for (const auto& [name, runner] : logs) {
        SCOPED_TRACE(name);
        fs::remove(saveFile());
        {
            const FullDisk room(ROOM);
            launch(game.program(), {"--verbose"}, runner);
        }
        // With no log to tell, a hand that ends first, and whose result may cover the tiles, shows in the save that it
        // makes at once.
        tapUntil(START_BUTTON, "the table", [&] { return showsTile(FIRST_TILE_FOOT) || fs::exists(saveFile()); });
        quit();
        EXPECT_TRUE(fs::exists(saveFile()));
    }
    EXPECT_EQ(fs::file_size(log), ROOM);
}

TEST_F(WindowTest, TheLastGoodSaveOutlivesAKillAndAFullDisk) {
    // The kill is to find the save from before the discard, so a match whose hand ended first, and was saved at once,
    // is started again.
    do {
        startMatch();
        discard();
        process->send(SIGKILL);
        process->finish();
    } while (savedDiscards() > 0);
    const std::string saved = readFile(saveFile());

    {
        const FullDisk inheritedByTheGame;
        openTable();
    }
    findSameHand();
    openAndCloseSettings();
    discard();
    screen.closeWindow();
    EXPECT_THAT(process->finish(), FieldsAre(1, HasSubstr("Save.json was still unwritten at the close")));
    EXPECT_GT(process->timesSaid("Save.json was not written"), 0);
    EXPECT_EQ(readFile(saveFile()), saved);

    openTable();
    findSameHand();
}

std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = readFile(entry.path());
    return files;
}

// Each copy writes the stores whole from what it holds, so a second one on the folder would undo the first one's play.
// One started from the desktop has no terminal, and is told on the screen, in a way that can never hold up a script.
TEST_F(WindowTest, ASecondCopyOnTheSameFolderLeavesItAloneAndSaysSo) {
    startMatch();
    const auto stored = filesIn(game.dataDir());
    const std::string refusal =
        "tilvane: the game or the engine driver is already running with the data folder " + game.dataDir().string();
    const auto startSecondCopy = [&](const std::string& variable) {
        return Process({game.program(), "--verbose"}, game.environment({variable}));
    };
    {
        SCOPED_TRACE("without a display");
        EXPECT_THAT(startSecondCopy("SDL_VIDEODRIVER=dummy").finish(), FieldsAre(1, StartsWith(refusal)));
    }
    // What closed the notice, in the debug output, tells a click from the time running out.
    constexpr Spot MIDDLE = {160, 284};
    const auto closedBy = [](const std::string& closer) { return HasSubstr("SdlNotice closed by " + closer); };
    const struct {
        const char* name;
        std::function<void(Process&)> end;
        int exitCode;
        testing::Matcher<const std::string&> closing;
    } endings[] = {
        {"SIGTERM", [](Process& copy) { copy.send(SIGTERM); }, -SIGTERM, Not(HasSubstr("SdlNotice"))},
        {"SIGINT", [](Process& copy) { copy.send(SIGINT); }, -SIGINT, Not(HasSubstr("SdlNotice"))},
        {"SIGHUP", [](Process& copy) { copy.send(SIGHUP); }, -SIGHUP, Not(HasSubstr("SdlNotice"))},
        {"a click", [&](Process&) { screen.click(MIDDLE); }, 1, closedBy("a click")},
        {"its time", [](Process&) {}, 1, closedBy("its time")},
    };
    for (const auto& [name, end, exitCode, closing] : endings) {
        SCOPED_TRACE(name);
        Process second = startSecondCopy(screen.variable());
        second.waitUntil("the notice", [&] { return screen.windowsNamed("Tilvane").size() == 2; });
        end(second);
        EXPECT_THAT(second.finish(), FieldsAre(exitCode, AllOf(StartsWith(refusal), closing))) << second.output();
        process->waitUntil("the notice to go", [&] { return screen.windowsNamed("Tilvane").size() == 1; });
    }
    EXPECT_EQ(filesIn(game.dataDir()), stored);

    openAndCloseSettings();
    discard();
    quit();
    EXPECT_EQ(savedDiscards(), 1);

    // However the holder ends, the next copy gets in. It finds the tiles that were left unless their hand ended
    // before the kill, and was saved at once.
    openTable();
    process->send(SIGKILL);
    process->finish();
    const bool handEndedBeforeTheKill = handHasEnded();
    openTable();
    if (!handEndedBeforeTheKill) findTilesLeft();
    quit();
}

// The notice opens its font by itself, since the game's fonts do not exist yet when it is shown.
TEST_F(WindowTest, ASecondCopyEndsAtOnceWithAFifoForTheNoticesFont) {
    launch(game.program());
    process->waitUntil("the title", [&] { return std::ranges::count(screen.pixels(TITLE), 0xFFFF00U) > 1000; });
    plant(Impostor::Fifo, game.root() / "share/tilvane/fonts/migmix-1p-regular.ttf");
    Process second({game.program()}, game.environment({screen.variable()}));
    EXPECT_THAT(second.finish(), FieldsAre(1, HasSubstr("the game or the engine driver is already running")));
    quit();
}

// Its lines break to fit the display, between words or Japanese characters, and anywhere in a path. The margins hold
// nothing, so nothing runs past the notice's edge.
TEST_F(WindowTest, ASecondCopysNoticeShowsAllOfItOnTheDisplay) {
    constexpr int EDGE = 8;
    constexpr std::uint32_t BACKGROUND = 0x303030;
    const fs::path longFolder = game.home() / "Saved games/Tilvane, riichi mahjong against three computer players" /
                                "the evenings of a long winter/data";
    // The longest refusal is of a folder whose own lock is free, but whose lock file has a second name and is held.
    const fs::path copy = game.home() / "copy";
    replaceFile(copy / "tilvane.lock", "");
    fs::create_hard_link(copy / "tilvane.lock", game.home() / "tilvane.lock");
    const struct {
        int width, height;
        fs::path folder;
        bool isLockFileHeld;
    } displays[] = {
        {480, 854, game.dataDir(), false},
        {480, 854, longFolder, false},
        {1024, 768, longFolder, false},
        {480, 854, copy, true},
    };
    for (const auto& [width, height, folder, isLockFileHeld] : displays) {
        for (const char* language : {"LC_ALL=ja_JP.UTF-8", "LC_ALL=en_US.UTF-8"}) {
            SCOPED_TRACE(std::to_string(width) + " " + language + " " + folder.string());
            makeFolders(folder);
            std::optional<DataFolderLock> holder;
            std::optional<EarlierBuildLock> lockFileHolder;
            if (isLockFileHeld) {
                lockFileHolder.emplace(folder);
            } else {
                holder.emplace(folder);
            }
            const XServer display(std::to_string(width) + "x" + std::to_string(height));
            Process second({game.program(), "--data-dir", folder}, game.environment({display.variable(), language}));
            Area notice{};
            second.waitUntil("the notice", [&] {
                const auto windows = display.windowsNamed("Tilvane");
                if (windows.size() != 1) return false;
                notice = windows.front();
                return std::ranges::any_of(display.pixels(notice), [](auto rgb) { return rgb > 0xC0C0C0; });
            });
            EXPECT_GE(notice.x, 0);
            EXPECT_GE(notice.y, 0);
            EXPECT_LE(notice.x + notice.width, width);
            EXPECT_LE(notice.y + notice.height, height);
            const Area edges[] = {
                {notice.x, notice.y, notice.width, EDGE},
                {notice.x, notice.y + notice.height - EDGE, notice.width, EDGE},
                {notice.x, notice.y, EDGE, notice.height},
                {notice.x + notice.width - EDGE, notice.y, EDGE, notice.height},
            };
            for (const Area& edge : edges) {
                EXPECT_EQ(std::ranges::count_if(display.pixels(edge), [](auto rgb) { return rgb != BACKGROUND; }), 0)
                    << "in the band at " << edge.x << "," << edge.y;
            }
        }
    }
}

// An X server refuses an icon of about 2,000 pixels a side, and Xlib ends the program that set it.
TEST_F(WindowTest, StartsWithAnIconOfAnySize) {
    constexpr int SIDE = 2048;
    const Bitmap icon{SIDE, SIDE, std::vector<std::uint32_t>(SIDE * SIDE, 0xFF20A040)};
    ASSERT_TRUE(SdlPictureFiles().writePng(icon, game.root() / "share/tilvane/icon.png"));
    launch(game.program());
    process->waitUntil("the title", [&] { return std::ranges::count(screen.pixels(TITLE), 0xFFFF00U) > 1000; });
    quit();
}

// A browser that the game starts for a link may outlive it, and holds none of its locks: the next copy gets in.
TEST_F(WindowTest, AProgramItStartsHoldsNoneOfItsLocks) {
    // The one program on the path that opens links: it tells its process id, and stays until it takes the lock of
    // the gate, which the test holds to its end, whatever way that comes. A tap too many starts a second one, which
    // ends with the others however far it has come by then.
    const fs::path browser = game.home() / "xdg-open";
    const fs::path started = game.home() / "started";
    const fs::path gate = game.home() / "gate";
    const Descriptor gateHeld(open(gate.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    ASSERT_EQ(flock(gateHeld.get(), LOCK_EX), 0);
    replaceFile(browser, "#!/bin/sh\necho $$ >\"$HOME/started\"\nexec /usr/bin/flock \"$HOME/gate\" /bin/true\n");
    fs::permissions(browser, fs::perms::owner_all);
    launch(game.program());
    process->waitUntil("the title", [&] { return std::ranges::count(screen.pixels(TITLE), 0xFFFF00U) > 1000; });
    tapUntil(HELP_BUTTON, "the browser", [&] { return fs::exists(started) && readFile(started).ends_with('\n'); });
    quit();
    EXPECT_EQ(kill(std::stoi(readFile(started)), 0), 0);
    const DataFolderLock next(game.dataDir());
    EXPECT_FALSE(next.isHeldElsewhere());
}

TEST_F(WindowTest, ReachesTheMenuThroughASymlinkWithoutAWord) {
    fs::create_symlink(game.program(), game.home() / "mahjong");
    launch(game.home() / "mahjong", {});
    process->waitUntil("the title", [&] { return std::ranges::count(screen.pixels(TITLE), 0xFFFF00U) > 1000; });
    screen.closeWindow();
    EXPECT_THAT(process->finish(), FieldsAre(0, ""));
}

// The game saves into the folder that it took, wherever that is moved, and a second copy under the old name has a
// folder of its own.
TEST_F(WindowTest, SavesIntoItsFolderWhereverItIsMoved) {
    startMatch();
    const fs::path moved = game.home() / "moved";
    fs::rename(game.dataDir(), moved);
    Process second({game.program(), "--verbose"}, game.environment({"SDL_VIDEODRIVER=dummy"}));
    second.waitUntil("the second copy's start", [&] { return second.timesSaid("onStageResize") > 0; });
    second.send(SIGTERM);
    EXPECT_EQ(second.finish().exitCode, 0) << second.output();

    discard();
    quit();
    fs::remove_all(game.dataDir());
    fs::rename(moved, game.dataDir());
    EXPECT_EQ(savedDiscards(), 1);
}

// The files named in the lines of the output that tell this, in the order told.
std::vector<std::string> filesTold(const std::string& output, const std::string& telling) {
    std::vector<std::string> files;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto end = line.find(telling);
        if (line.starts_with("tilvane: ") && end != std::string::npos) files.push_back(line.substr(9, end - 9));
    }
    return files;
}

// A save that fails after the start is told at once, in one line for each file however often it fails, and a close
// that still cannot write a file names it and fails, by whichever way it comes and on every device. One that finds room
// writes it and says nothing more. A folder found unwritable at the start is told of then, and only then.
TEST_F(WindowTest, TellsOfAFailedSaveAndFailsACloseThatCannotKeepIt) {
    const fs::path file = game.home() / "file";
    replaceFile(file, "");
    const auto fillDisk = [&] { ASSERT_TRUE(limitFileSize(process->id(), 4)); };
    const auto giveRoom = [&] { ASSERT_TRUE(limitFileSize(process->id(), RLIM_INFINITY)); };
    const auto nothing = [] {};
    const struct {
        const char* name;
        Process::Words options;
        std::function<void()> spoil;
        // Where the layout is known, a hide saves first, and then this.
        std::optional<std::function<void()>> afterAHide;
        std::function<void()> close;
        bool isKept;
    } cases[] = {
        {"a full disk and the close button", {}, fillDisk, nothing, [&] { screen.closeWindow(); }, false},
        {"a full disk and SIGTERM on an iPhone",
         {"--device", "iphone"},
         fillDisk,
         std::nullopt,
         [&] { process->send(SIGTERM); },
         false},
        {"a removed folder and a lost display on an Android phone",
         {"--device", "android"},
         [&] { fs::remove_all(game.dataDir()); },
         std::nullopt,
         [&] { screen.dropWindowsClient(); },
         false},
        {"room again before the close", {}, fillDisk, giveRoom, [&] { process->send(SIGINT); }, true},
    };
    for (const auto& [name, options, spoil, afterAHide, close, isKept] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(game.dataDir());
        Process::Words arguments = {"--verbose"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        launch(game.program(), arguments);
        process->waitUntil("the title", [&] { return std::ranges::count(screen.pixels(TITLE), 0xFFFF00U) > 1000; });
        spoil();
        tapUntil(START_BUTTON, "the table", [&] { return showsTile(FIRST_TILE_FOOT) || handHasEnded(); });
        if (afterAHide) {
            openAndCloseSettings();
            process->waitUntil("the failure", [&] { return process->timesSaid("could not be written") > 0; });
            (*afterAHide)();
        }
        close();
        const auto [exitCode, output] = process->finish();
        EXPECT_EQ(exitCode, isKept ? 0 : 1) << output;

        const auto told = filesTold(output, " could not be written, so the game keeps it in play until a later save");
        const auto unwritten = filesTold(output, " was still unwritten at the close");
        // Each file is told once when its write first fails, and once more at the close if it is lost then. A write
        // that the close was the first to fail is told at the close alone, with its reason.
        EXPECT_THAT(isKept ? told : unwritten, testing::Contains(saveFile().string()));
        EXPECT_EQ(std::set(told.begin(), told.end()).size(), told.size());
        EXPECT_GE(process->timesSaid("Save.json was not written"), afterAHide && !isKept ? 2 : 1);
        if (isKept) {
            EXPECT_THAT(unwritten, testing::IsEmpty());
        } else {
            EXPECT_THAT(told, testing::IsSubsetOf(unwritten));
        }
        for (const std::string& lost : unwritten) {
            const bool wasTold = std::ranges::count(told, lost) > 0;
            EXPECT_EQ(process->timesSaid(lost + " was still unwritten at the close, so what the game kept in play for "
                                                "it is lost: "),
                      wasTold ? 0 : 1)
                << lost;
        }
        EXPECT_EQ(fs::exists(saveFile()), isKept);
    }

    {
        // Nothing is written on the human's turn until the close, which can promise no later save.
        SCOPED_TRACE("a full disk found by the close");
        fs::remove_all(game.dataDir());
        startMatch();
        fillDisk();
        process->send(SIGTERM);
        const auto [exitCode, output] = process->finish();
        EXPECT_EQ(exitCode, 1) << output;
        EXPECT_EQ(process->timesSaid("could not be written"), 0) << output;
        EXPECT_THAT(output,
                    HasSubstr(saveFile().string() + " was still unwritten at the close, so what the game kept in "
                                                    "play for it is lost: write: File too large\n"));
    }

    SCOPED_TRACE("a folder found unwritable at the start");
    launch(game.program(), {"--verbose", "--data-dir", file});
    tapUntil(START_BUTTON, "the table", [&] { return showsTile(FIRST_TILE_FOOT) || handHasEnded(); });
    openAndCloseSettings();
    quit();
    EXPECT_EQ(process->timesSaid("tilvane: "), 1);
    EXPECT_EQ(process->timesSaid("tilvane: the data folder cannot be written"), 1);
    EXPECT_GT(process->timesSaid("was not written"), 0);
}

}  // namespace
}  // namespace tilvane::test
