/*
 * Registers commands, completes their names and runs them, and supplies the built-in ones.
 * triggerCommand completes the word, echoes the line and calls the command's processors in the
 * order of their registration. The built-ins take the same path: the console registers itself as
 * their processor, and processCommand finds the function to run in the builtIns table.
 */
#include <algorithm>
#include <random>

#include "base/Format.h"
#include "platform/device/Clipboard.h"
#include "shell/console/DebugConsole.h"
#include "shell/console/PT.h"

namespace tilvane {

DebugConsole::Command* DebugConsole::findCommand(std::string_view name) {
    // The pointer returned leads into mCommandList, so it must not be used after a command has
    // been added or removed.
    const auto found = std::ranges::find(mCommandList, name, &Command::name);
    return found == mCommandList.end() ? nullptr : &*found;
}

void DebugConsole::registerProcessor(const std::string& name, CommandProcessor& processor,
                                     const std::string& description) {
    Command* command = findCommand(name);
    if (!command) command = &mCommandList.emplace_back(Command{.name = name});
    if (!description.empty()) command->description = description;
    // A processor registered twice under one name runs twice, and a single unregistration removes
    // both entries.
    command->processors.push_back(&processor);
}

void DebugConsole::unRegisterProcessor(std::string_view name, CommandProcessor& processor) {
    if (Command* command = findCommand(name)) std::erase(command->processors, &processor);
    // A command without processors leaves the list, and with it the help table and the completion.
    // The pointer found above may dangle from here on.
    std::erase_if(mCommandList, [](const Command& command) { return command.processors.empty(); });
}

std::string DebugConsole::findAutoCompletion(std::string_view prefix) const {
    const auto found =
        std::ranges::find_if(mCommandList, [&](const Command& command) { return command.name.starts_with(prefix); });
    // A whole name wins over an earlier command that merely begins with it. Otherwise the order of
    // registration decides: among the built-ins "co" gives color and "cop" gives copy2clipboard.
    // An empty prefix would match the first command, so it is returned as it is.
    const bool isWhole = std::ranges::count(mCommandList, prefix, &Command::name) > 0;
    return prefix.empty() || isWhole || found == mCommandList.end() ? std::string(prefix) : found->name;
}

void DebugConsole::triggerCommand(std::string_view name, const Params& params) {
    // A word that completes to nothing comes back unchanged, and findCommand then answers null.
    const std::string word = findAutoCompletion(name);
    const Command* command = findCommand(word);
    if (!command && !notCommandCallback) {
        println(format("> \"{0}\"\tcommand is not registered. Type help for more info.", word));
        return;
    }

    // The handlers are copied, since running one may remove it or another.
    const std::string joined = join(params, " ");
    println(format("> {0} {1}", word, joined));
    if (!command) {
        const auto callback = notCommandCallback;
        callback(word, joined);
        return;
    }
    for (CommandProcessor* processor : std::vector(command->processors)) {
        // Looked up again for each processor, because the one before may have changed mCommandList
        // and moved or erased the entry. The count skips a processor that has been unregistered
        // meanwhile.
        command = findCommand(word);
        if (command && std::ranges::count(command->processors, processor) > 0) processor->processCommand(word, params);
    }
}

// The functions are plain pointers, so their lambdas capture nothing and get the console as an
// argument. That lets one constant table serve every console.
struct DebugConsole::BuiltIn {
    const char* name;
    const char* description;
    void (*run)(DebugConsole& console, const Params& params);
};

std::span<const DebugConsole::BuiltIn> DebugConsole::builtIns() {
    static constexpr BuiltIn ALL[] = {
        {"help", "Console help info.", [](DebugConsole& console, const Params&) { console.printHelp(); }},
        {"clear", "Clear console output.", [](DebugConsole& console, const Params&) { console.clearOutput(); }},
        {"pcat", "Print category [info/enable/disable] [category].",
         [](DebugConsole& console, const Params& params) { console.switchCategory(params); }},
        {"color", "Generate a random color.", [](DebugConsole& console, const Params&) { console.printRandomColor(); }},
        {"copy2clipboard", "Copy console output to clipboard.",
         [](DebugConsole& console, const Params&) { console.copyToClipboard(); }},
    };
    return ALL;
}

void DebugConsole::registerBuiltIns() {
    for (const BuiltIn& builtIn : builtIns()) registerProcessor(builtIn.name, *this, builtIn.description);
}

void DebugConsole::processCommand(const std::string& command, const Params& params) {
    for (const BuiltIn& builtIn : builtIns()) {
        if (command == builtIn.name) builtIn.run(*this, params);
    }
}

void DebugConsole::printHelp() {
    PT table({"command", "description"});
    for (const Command& command : mCommandList) table.addRow({command.name, command.description});
    println(table.toString());
}

void DebugConsole::clearOutput() {
    // The echo of the `clear` command goes too, since triggerCommand prints it before running the
    // command.
    mOutput->clear();
    println("> Console v 1.0. Type help for info.");
}

void DebugConsole::switchCategory(const Params& params) {
    const std::string verb = params.empty() ? "" : params[0];
    // Without a category, enable and disable end at the usage line; info needs none.
    const bool hasCategory = params.size() > 1;
    if (verb == "info") {
        println("Disabled categories: " + join(mPrintCategoriesDisabledList, ","));
    } else if (verb == "enable" && hasCategory) {
        enablePrintCategory(params[1]);
        println(format("Print category {0} enabled.", params[1]));
    } else if (verb == "disable" && hasCategory) {
        // After `pcat disable default` the confirmation below does not appear, since it is printed
        // in that same category.
        disablePrintCategory(params[1]);
        println(format("Print category {0} disabled.", params[1]));
    } else {
        println("Usage: pcat [info/enable/disable] [category]");
    }
}

void DebugConsole::printRandomColor() {
    std::random_device source;
    const double number = std::uniform_real_distribution<double>(0, 0xFFFFFF)(source);
    println(format("{0}: Lorem ipsum dolor sit amet, consectetur adipisicing elit, (...)", number), "default",
            static_cast<Color>(number));
}

void DebugConsole::copyToClipboard() {
    Clipboard* clipboard = Clipboard::find();
    if (!clipboard) {
        error("This device has no clipboard.");
        return;
    }
    // Copied before the confirmation is printed, so the clipboard text does not contain that line.
    clipboard->setText(getOutput());
    println("Output copied to clipboard.");
}

}  // namespace tilvane
