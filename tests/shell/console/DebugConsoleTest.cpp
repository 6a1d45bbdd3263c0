/*
 * Drives a debug console through simulated keys, typed text and wheel turns, and checks its
 * output, input line and drawing. The fixture makes a console in debug mode and activates it, so
 * its tests begin with the console on screen. run() types a line and returns what that added to
 * the output, while input() shows the line still being edited. A command goes from the input line
 * to the processors registered for its name, or to a hook when there are none.
 */
#include <gmock/gmock.h>

#include "shell/console/DebugConsole.h"
#include "support/DebugLog.h"
#include "support/screen/TestScreen.h"
#include "support/screen/Typing.h"

namespace tilvane {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* OPENING = "> Console v 1.0. Type help for info.\n";

// Keeps a command and its parameters as one string, such as "col:a,b". The afterwards function
// runs inside the call, so a test can change the registrations while a command is being handed
// out.
struct Recorder : CommandProcessor {
    void processCommand(const std::string& command, const Params& params) override {
        calls.push_back(command + ":" + join(params, ","));
        if (afterwards) afterwards();
    }

    std::vector<std::string> calls;
    std::function<void()> afterwards;
};

struct DebugConsoleTest : testing::Test {
    DebugConsoleTest() { console->activate(); }

    bool press(int keyCode, bool ctrl = false) { return screen.display.pressKey({.keyCode = keyCode, .ctrl = ctrl}); }

    // What the line prints.
    std::string run(std::string_view line) {
        // The old length marks where the new text starts, which holds only as long as the line
        // does not clear the output.
        const auto printed = console->getOutput().size();
        typeLine(line);
        return console->getOutput().substr(printed);
    }

    std::string input() const { return console->currentCommand() + "|" + join(console->currentParams(), "|"); }

    // The first row of pixels that shows the colour.
    static int topOf(Color color) {
        const Bitmap shot = screenshot();
        // Pixels lie row after row, so the first match is in the topmost row, and its index /
        // width gives that row.
        const auto found = std::ranges::find(shot.pixels, 0xFF000000 | color);
        return found == shot.pixels.end() ? -1 : (found - shot.pixels.begin()) / shot.width;
    }

    TestScreen screen;
    // Must be declared before the console, whose callback appends to it.
    std::vector<bool> activations;
    std::shared_ptr<DebugConsole> console = std::make_shared<DebugConsole>(
        screen.display.nativeStage(), 320, 480, true, [this](bool shown) { activations.push_back(shown); });
};

TEST_F(DebugConsoleTest, EscapeTogglesItAndItTakesInputOnlyWhileShown) {
    std::vector<int> gameKeys;
    const auto listening = screen.stage.keyDown.connect([&](KeyEvent& event) { gameKeys.push_back(event.keyCode); });

    // The shown console keeps UP and ESCAPE to itself and lets BACK through to the game.
    press(key::UP);
    press(key::BACK);
    press(key::ESCAPE);
    EXPECT_FALSE(console->isActivated());
    // While hidden it ignores the text, and the ENTER that ends the line goes to the game.
    typeLine("help");
    press(key::ESCAPE);
    console->activate();

    EXPECT_THAT(activations, ElementsAre(true, false, true));
    EXPECT_THAT(gameKeys, ElementsAre(key::BACK, key::ENTER));
    EXPECT_EQ(input(), "|");
    EXPECT_EQ(console->getOutput(), OPENING);
}

TEST(DebugConsole, OutsideDebugModeItFillsTheSlotButNeverShows) {
    TestScreen screen;
    auto console = std::make_shared<DebugConsole>(screen.display.nativeStage(), 320, 480);
    const DebugLog log;

    console->activate();
    EXPECT_FALSE(screen.display.pressKey({.keyCode = key::ESCAPE}));
    EXPECT_FALSE(console->isActivated());

    printToConsole("one\rtwo");
    console->error("bad");
    EXPECT_THAT(console->getOutput(), EndsWith("one\ntwo\n> Error: bad\n"));
    EXPECT_THAT(log.lines, ElementsAre("one\rtwo", "> Error: bad"));

    console.reset();
    EXPECT_EQ(Console::find(), nullptr);
}

TEST_F(DebugConsoleTest, AnswersEachLine) {
    const std::string usage = "Usage: pcat [info/enable/disable] [category]\n";
    // The cases share one console, so their order counts. Net is disabled twice but listed once,
    // and after keyboard is enabled, the ENTER that sends the last line prints its own event
    // first.
    const std::pair<std::string, std::string> cases[] = {
        {"", ">\n"},
        {"  ", ">\n"},
        {"nope 1", "> \"nope\"\tcommand is not registered. Type help for more info.\n"},
        {"p", "> pcat \n" + usage},
        {"pcat enable", "> pcat enable\n" + usage},
        {"p disable  net ", "> pcat disable net\nPrint category net disabled.\n"},
        {"pcat disable net", "> pcat disable net\nPrint category net disabled.\n"},
        {"pcat info", "> pcat info\nDisabled categories: keyboard,net\n"},
        {"pcat enable keyboard", "> pcat enable keyboard\nPrint category keyboard enabled.\n"},
        {"", "Keyboard event 13\n>\n"},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(run(line), answer) << line;

    console->println("hidden", "net");
    EXPECT_THAT(console->getOutput(), Not(HasSubstr("hidden")));
}

TEST_F(DebugConsoleTest, RunsTheOtherBuiltInCommands) {
    EXPECT_THAT(run("he"), testing::ContainsRegex("^> help \n-{70}\ncommand +description +\n-{70}\n"
                                                  "help +Console help info\\. +\nclear .*pcat .*color .*copy2"));
    EXPECT_THAT(run("color"), testing::ContainsRegex("\n[0-9.]+: Lorem ipsum"));

    press('L');
    EXPECT_NE(console->getOutput(), OPENING);
    press('L', true);
    EXPECT_THAT(run("cop"), EndsWith("Output copied to clipboard.\n"));
    // The copy is taken after the command is echoed and before its answer is printed.
    EXPECT_EQ(screen.clipboard.text, std::string(OPENING) + "> copy2clipboard \n");
}

TEST_F(DebugConsoleTest, EditsByCharactersAndTakesPastedTextAsItIs) {
    type("1d東中");
    press(key::BACKSPACE);
    EXPECT_EQ(input(), "1d東|");
    for (int count = 0; count < 5; ++count) press(key::BACKSPACE);

    screen.display.textInput.emit("he a\r\nb");
    EXPECT_EQ(input(), "he|a|b");
    // The typed space completes "he" to "help", which the pasted one did not.
    type(" c");
    EXPECT_EQ(input(), "help|a|b|c");
}

TEST_F(DebugConsoleTest, WalksTheHistoryOfCompletedLines) {
    type("he");
    // There is no history yet, so UP leaves "he" in place for ENTER to complete and run.
    press(key::UP);
    press(key::ENTER);
    typeLine("");
    typeLine("p info");

    // The blank line was not kept, which leaves two entries. UP stops at the older one, and DOWN
    // past the newer one gives an empty line.
    const std::pair<int, std::string> steps[] = {
        {key::UP, "pcat|info"}, {key::UP, "help|"}, {key::UP, "help|"},     {key::DOWN, "pcat|info"},
        {key::DOWN, "|"},       {key::DOWN, "|"},   {key::UP, "pcat|info"},
    };
    for (const auto& [keyCode, line] : steps) {
        press(keyCode);
        EXPECT_EQ(input(), line);
    }
}

TEST_F(DebugConsoleTest, HandsCommandsToTheirProcessorsAndTheRestToTheHook) {
    Recorder first;
    Recorder second;
    console->registerProcessor("col", first, "Columns.");
    console->registerProcessor("col", second);
    EXPECT_THAT(run("help"), HasSubstr("Columns."));

    // A whole name is not completed to the earlier "color".
    typeLine("col a b");
    EXPECT_THAT(second.calls, ElementsAre("col:a,b"));

    // The first processor removes both during the call, so the second is skipped although it was
    // registered when the command began.
    first.afterwards = [&] {
        console->unRegisterProcessor("col", first);
        console->unRegisterProcessor("col", second);
    };
    console->triggerCommand("col");
    EXPECT_THAT(first.calls, ElementsAre("col:a,b", "col:"));
    EXPECT_EQ(second.calls.size(), 1);
    EXPECT_EQ(console->findAutoCompletion("col"), "color");

    std::string heard;
    // With a hook set, an unknown command goes there with its parameters as one string, and the
    // "not registered" answer is not printed.
    console->notCommandCallback = [&](const std::string& command, const std::string& params) {
        heard = command + "|" + params;
    };
    EXPECT_EQ(run("setS gm 1"), "> setS gm 1\n");
    EXPECT_EQ(heard, "setS|gm 1");
}

TEST_F(DebugConsoleTest, ScrollsBetweenItsFirstAndLastLine) {
    constexpr Color RED = 0xFF0000;
    const auto wheel = [&](double steps) { screen.display.wheel({100, 100}, steps); };
    console->println("■", "default", RED);
    const int atBottom = topOf(RED);
    EXPECT_NEAR(atBottom, 440, 6);
    wheel(-3);
    EXPECT_EQ(topOf(RED), atBottom);

    for (int line = 0; line < 30; ++line) console->println("");
    EXPECT_EQ(topOf(RED), -1);
    // Far more than the output is tall, so the view stops at the first line.
    wheel(1000);
    const int atTop = topOf(RED);
    EXPECT_NEAR(atTop, 24, 6);
    // One step is 10 pixels, and the text moves up as the view goes down.
    wheel(-1);
    EXPECT_EQ(topOf(RED), atTop - 10);
    press(key::PAGE_DOWN);
    EXPECT_EQ(topOf(RED), -1);
    press(key::PAGE_UP);
    EXPECT_EQ(topOf(RED), atTop - 10);
}

TEST_F(DebugConsoleTest, StartsOverOnceTheOutputHasGrownTooTall) {
    for (int line = 0; line < 500; ++line) console->println("x");
    EXPECT_THAT(console->getOutput(), HasSubstr(OPENING));
    for (int line = 0; line < 20; ++line) console->println("x");
    // Had nothing been cleared, the 520 lines of two characters would come to 1040.
    EXPECT_LT(console->getOutput().size(), 40);
}

}  // namespace
}  // namespace tilvane
