/*
 * Turns keys, wheel steps and typed text into edits of the input line, scrolling and commands.
 * onKeyDown decides whether the console takes a key and edit acts on it, while characters come in
 * through onTextInput. Changes to the line go through setInput, which keeps mInput and the bar in
 * step.
 */
#include <algorithm>
#include <iterator>
#include <sstream>

#include "base/Format.h"
#include "platform/display/Display.h"
#include "platform/display/Utf8.h"
#include "shell/console/DebugConsole.h"

namespace tilvane {
namespace {

constexpr Color KEYBOARD_COLOR = 0x789EE3;
constexpr double PAGE_STEPS = 5;

// A run of blanks separates like a single one, so "  pcat   info " gives two words and a parameter
// cannot contain a blank.
std::vector<std::string> splitAtBlanks(const std::string& line) {
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), {}};
}

// Decoding first removes a character of several bytes whole, where dropping one byte would leave
// broken UTF-8.
std::string withoutLastCharacter(const std::string& text) {
    std::u32string characters = decodeUtf8(text);
    if (!characters.empty()) characters.pop_back();
    return encodeUtf8(characters);
}

bool isControl(char byte) {
    // Without the cast, the bytes of non-ASCII characters would be negative wherever char is
    // signed, and count as controls.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

void DebugConsole::listen() {
    // Connected to the stage and not to the console, so that Escape is heard while the console is
    // hidden.
    mListeners += mStage.keyDown.connect([this](KeyEvent& event) { onKeyDown(event); });
    mListeners += wheeled.connect([this](WheelEvent& event) { mOutput->scroll(event.steps); });
    mListeners += Display::i().textInput.connect([this](std::string_view text) { onTextInput(text); });
}

// A key that the console takes is kept from the game, which would read Escape as the back key.
void DebugConsole::onKeyDown(KeyEvent& event) {
    // A command or the activation callback may drop the last other reference while this handler
    // still runs.
    const auto keptAlive = shared_from_this();
    // This category starts out disabled, so key codes show only after `pcat enable keyboard`.
    println(format("Keyboard event {0}", event.keyCode), "keyboard", KEYBOARD_COLOR);
    if (!mIsDebugMode || event.keyCode == key::BACK) return;

    if (isActivated()) {
        event.preventDefault();
        edit(event);
    } else if (event.keyCode == key::ESCAPE) {
        event.preventDefault();
        activate();
    }
}

void DebugConsole::edit(const KeyEvent& event) {
    switch (event.keyCode) {
        case key::ESCAPE: deactivate(); break;
        case key::ENTER: submit(); break;
        case key::PAGE_UP: mOutput->scroll(PAGE_STEPS); break;
        case key::PAGE_DOWN: mOutput->scroll(-PAGE_STEPS); break;
        case key::DOWN: recall(mCommandHistoryIndex + 1); break;
        case key::UP:
            // The index is unsigned, so max keeps it from wrapping below 0. With three entries,
            // repeated presses go from 3 to 2, 1, 0 and stay there.
            if (!mCommandHistory.empty()) recall(std::max<std::size_t>(mCommandHistoryIndex, 1) - 1);
            break;
        case key::BACKSPACE: setInput(withoutLastCharacter(mInput)); break;
        case 'L':
            if (event.ctrl) triggerCommand("clear");
            break;
        default: break;
    }
}

// Characters arrive as text and not as keys, so every keyboard layout and input method works.
void DebugConsole::onTextInput(std::string_view text) {
    if (!isActivated()) return;
    if (text == " ") {
        // A blank completes the command, so "cop" becomes "copy2clipboard ".
        setInput(completedLine() + ' ');
        return;
    }

    // Pasted text may hold line breaks.
    std::string input = mInput + std::string(text);
    std::ranges::replace_if(input, isControl, ' ');
    setInput(std::move(input));
}

void DebugConsole::submit() {
    // Both are read before setInput empties the line that they come from.
    const std::string command = currentCommand();
    const Params params = currentParams();
    if (!command.empty()) {
        mCommandHistory.push_back(completedLine());
        mCommandHistoryIndex = mCommandHistory.size();
    }
    setInput("");

    if (command.empty()) {
        println(">");
    } else {
        triggerCommand(command, params);
    }
}

void DebugConsole::recall(std::size_t index) {
    // An index past the end becomes the history's size, so Down on the newest entry gives an empty
    // line.
    mCommandHistoryIndex = std::min(index, mCommandHistory.size());
    setInput(index < mCommandHistory.size() ? mCommandHistory[index] : "");
}

std::string DebugConsole::currentCommand() const {
    const auto words = splitAtBlanks(mInput);
    return words.empty() ? "" : words.front();
}

DebugConsole::Params DebugConsole::currentParams() const {
    auto words = splitAtBlanks(mInput);
    if (!words.empty()) words.erase(words.begin());
    return words;
}

std::string DebugConsole::completedLine() const {
    auto words = splitAtBlanks(mInput);
    if (!words.empty()) words.front() = findAutoCompletion(words.front());
    return join(words, " ");
}

void DebugConsole::setInput(std::string input) {
    mInput = std::move(input);
    const std::string command = currentCommand();
    // The completion begins with the command itself, so substr leaves the missing end: "he" gives
    // "lp".
    const std::string hint = currentParams().empty() ? findAutoCompletion(command).substr(command.size()) : "";
    mInputBar->show("> " + mInput, hint);
}

}  // namespace tilvane
