#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/console/CommandProcessor.h"
#include "shell/console/ConsoleStyle.h"
#include "shell/console/InputBar.h"
#include "shell/console/OutputPane.h"

namespace tilvane {

// A developer's command line over the game, in pixels on the native stage; Escape shows and hides it. It fills the
// Console slot while it exists. The shipped game creates none; whoever does releases it before the Display.
class DebugConsole : public Container, public Console, public CommandProcessor {
public:
    using ActivationCallback = std::function<void(bool shown)>;

    // Only a console in debug mode can be shown; any console collects what is printed.
    DebugConsole(Stage& stage, double width, double height, bool isDebugMode = false,
                 ActivationCallback activationCallback = nullptr);

    void setSize(double width, double height);

    void activate();
    void deactivate();
    bool isActivated() const { return parent() != nullptr; }

    void println(std::string_view line) override { println(line, "default"); }
    void println(std::string_view line, std::string_view category, Color color = consoleStyle::YELLOW);
    void error(std::string_view text);
    const std::string& getOutput() const { return mOutput->text(); }

    bool isPrintCategoryEnabled(std::string_view category) const;
    void enablePrintCategory(std::string_view category);
    void disablePrintCategory(std::string_view category);

    // A command may have several processors. An empty description leaves the command's own as it is.
    void registerProcessor(const std::string& name, CommandProcessor& processor, const std::string& description = {});
    void unRegisterProcessor(std::string_view name, CommandProcessor& processor);

    // Runs a command as if it had been typed.
    void triggerCommand(std::string_view name, const Params& params = {});

    // The built-in commands.
    void processCommand(const std::string& command, const Params& params) override;

    // The first word of the input line, and the others.
    std::string currentCommand() const;
    Params currentParams() const;

    // The command of that name, or else the first that begins with it; the prefix itself when there is none.
    std::string findAutoCompletion(std::string_view prefix) const;

private:
    struct Command {
        std::string name;
        std::string description;
        std::vector<CommandProcessor*> processors;
    };

    struct BuiltIn;

    static std::span<const BuiltIn> builtIns();
    Command* findCommand(std::string_view name);
    void registerBuiltIns();
    void printHelp();
    void clearOutput();
    void switchCategory(const Params& params);
    void printRandomColor();
    void copyToClipboard();

    void listen();
    void onKeyDown(KeyEvent& event);
    void edit(const KeyEvent& event);
    void onTextInput(std::string_view text);
    void submit();
    void recall(std::size_t index);
    std::string completedLine() const;
    void setInput(std::string input);

    Stage& mStage;
    bool mIsDebugMode;
    ActivationCallback mActivationCallback;

    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<OutputPane> mOutput;
    std::shared_ptr<InputBar> mInputBar;

    std::string mInput;  // without the prompt
    std::vector<std::string> mCommandHistory;
    std::size_t mCommandHistoryIndex = 0;  // the history's size stands for a new line
    std::vector<Command> mCommandList;
    std::vector<std::string> mPrintCategoriesDisabledList = {"keyboard"};
    Connections mListeners;
};

}  // namespace tilvane
