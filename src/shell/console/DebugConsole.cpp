/*
 * Assembles the console from its background, output pane and input bar, shows and hides it, and
 * prints by category. Having a parent is what counts as being shown, so no separate flag has to be
 * kept in step.
 */
#include "shell/console/DebugConsole.h"

#include <algorithm>

#include "base/DebugOutput.h"

namespace tilvane {

DebugConsole::DebugConsole(Stage& stage, double width, double height, bool isDebugMode,
                           ActivationCallback activationCallback)
    : mStage(stage),
      mIsDebugMode(isDebugMode),
      mActivationCallback(std::move(activationCallback)),
      mBackground(emplaceChild<Quad>(width, height, consoleStyle::BLACK)),
      mOutput(emplaceChild<OutputPane>()),
      mInputBar(emplaceChild<InputBar>()) {
    mBackground->setAlpha(consoleStyle::BACKGROUND_ALPHA);
    setSize(width, height);
    setInput("");
    clearOutput();
    registerBuiltIns();
    // Comes last, so that the handlers find the panes and the built-in commands ready.
    listen();
}

void DebugConsole::setSize(double width, double height) {
    // At a height of 600 the output gets 580, and the input bar starts there and fills the other
    // 20.
    const double paneHeight = height - InputBar::HEIGHT;
    mBackground->setSize(width, height);
    mOutput->setSize(width, paneHeight);
    mInputBar->setY(paneHeight);
    mInputBar->setBarWidth(width);
}

void DebugConsole::activate() {
    if (!mIsDebugMode || isActivated()) return;
    mStage.addChild(shared_from_this());
    if (mActivationCallback) mActivationCallback(true);
}

void DebugConsole::deactivate() {
    if (!isActivated()) return;
    // Leaving the parent may drop the last other reference, and mActivationCallback is still
    // needed after it.
    const auto keptAlive = shared_from_this();
    removeFromParent();
    if (mActivationCallback) mActivationCallback(false);
}

void DebugConsole::println(std::string_view line, std::string_view category, Color color) {
    if (!isPrintCategoryEnabled(category)) return;
    mOutput->append(line, color);
    debugLine(line);
}

void DebugConsole::error(std::string_view text) {
    println(format("> Error: {0}", text), "error", 0xFFFFFF);
}

bool DebugConsole::isPrintCategoryEnabled(std::string_view category) const {
    // Only disabled categories are listed, so one that was never mentioned is enabled.
    return std::ranges::count(mPrintCategoriesDisabledList, category) == 0;
}

void DebugConsole::enablePrintCategory(std::string_view category) {
    std::erase(mPrintCategoriesDisabledList, category);
}

void DebugConsole::disablePrintCategory(std::string_view category) {
    if (isPrintCategoryEnabled(category)) mPrintCategoriesDisabledList.emplace_back(category);
}

}  // namespace tilvane
