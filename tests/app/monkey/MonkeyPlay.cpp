// The monkey's sober side: it finds its way back to the table as a person would, plays, and sets up the next bout.
#include <stdexcept>

#include "app/monkey/Monkey.h"
#include "base/Format.h"
#include "base/GetText.h"
#include "support/app/TableCheck.h"

namespace tilvane::test {
namespace {

// Width first. A size is drawn from here only after a random resize, which can leave a side at
// anything from 0 up.
constexpr std::pair<int, int> PHONE_SCREENS[] = {{320, 568}, {375, 667}, {360, 780}};

// What random taps and a few moves would seldom come to.
struct RarePosition {
    const char* name;
    Style style;
    bool (*isWanted)(const Position&);
};

// Each test checks its pointer before using it, since a position may hold no turn, window or
// result.
constexpr RarePosition RARE_POSITIONS[] = {
    {"a riichi on offer", Style::Closed,
     [](const Position& at) { return at.turn() && !at.turn()->richiActionDataList.empty(); }},
    {"several chis", Style::Closed,
     [](const Position& at) { return at.window() && at.window()->getChiList().size() > 1; }},
    {"a kan on offer", Style::Caller,
     [](const Position& at) { return at.turn() && !at.turn()->kakanActionDataList.empty(); }},
    {"a ron on offer", Style::Closed,
     [](const Position& at) { return at.window() && !at.window()->getRonList(false).empty(); }},
    {"the last tiles", Style::Caller, [](const Position& at) { return at.turn() && at.taku.getRestTsumoNum() < 5; }},
    {"a hand's end", Style::Closed, [](const Position& at) { return at.result() != nullptr; }},
    {"the match's end", Style::Closed, [](const Position& at) { return at.records.gameEndData.has_value(); }},
};

}  // namespace

// run() calls this after each bout, the last one included, so a session cannot end without proof
// that the match still goes on.
void Monkey::playOn() {
    note("back to the table");
    returnToTable();
    mPlayer.style = oneIn(2) ? Style::Closed : Style::Caller;
    mPlayer.waitForPrompt();
    if (const auto faults = collisions(mPlayer.scene().getGameLayer(), mPlayer.scene().getGameArea());
        !faults.empty()) {
        throw std::runtime_error(join(faults, "\n"));
    }
    // Usually one or two moves. One time in ten the upper bound is 20, which carries the match
    // further.
    for (int moves = between(1, oneIn(10) ? 20 : 2); moves > 0; --moves) {
        note("a proper move");
        mPlayer.play();
        ++mCensus["proper moves"];
    }
}

// Undoes what a bout can leave behind, outermost first: a finger held down, an inactive app, an
// odd screen, a sheet, a list screen, then the table's own menu and buttons.
void Monkey::returnToTable() {
    Display::i().cancelTouch();
    mApp.activate();
    if (std::exchange(mIsScreenOdd, false)) {
        const auto [width, height] = pick(PHONE_SCREENS);
        mApp.resize(width, height);
    }
    // Without a sheet, the key would reach the app itself as a back press.
    if (!sheetTitle().empty()) Display::i().pressKey({.keyCode = key::ESCAPE});
    mWatcher.look();
    // Just after a relaunch there may be no scene at all yet.
    const auto hasSettled = [this] { return mApp.scene() && !SceneManager::i().isTransitioning(); };
    if (!mApp.waitFor(hasSettled)) throw std::runtime_error("no scene comes to rest");
    advanceFrames(5);

    if (mApp.scene()->canPopScene()) {
        mApp.pressBack();
        mApp.settle();
    }
    if (!mApp.scene<GameScene>()) mPlayer.enter();
    // An open menu keeps the table paused, so it has to go before the check below.
    if (isNewMenuOpen()) mApp.tapText(_("キャンセル"));
    if (mPlayer.scene().isPaused()) throw std::runtime_error("the table is in view but stays paused");
    if (const ButtonCustom* button = findSwitchedOnButton(mPlayer.scene())) tap(*button);
}

// Left alone, a bout begins in the animation of the last move.
void Monkey::setUpBout() {
    // Of 20 lots, 1-4 enter a rare position, 5-8 open a list screen, 9-14 wait, and 15-20 do
    // nothing.
    const int lot = between(1, 20);
    if (lot <= 4) {
        enterRarePosition();
    } else if (lot <= 8) {
        note("off to a list screen");
        mApp.tapText(oneIn(4) ? _("成績") : _("設定"));
        // The table has put its match away, and a kill may come before the next frame.
        mWatcher.look();
        advanceFrames(between(0, 20));
    } else if (lot <= 14) {
        note("wait for the prompt");
        mPlayer.waitForPrompt();
    }
}

void Monkey::enterRarePosition() {
    const RarePosition& rare = pick(RARE_POSITIONS);
    note(format("off to {0}", rare.name));
    // The table must be gone before the save is replaced: adoptSavedMatch() loads the match, which
    // reseeds the generator that a match in play shares. Without the adoption, a kill soon after
    // would be reported as a wrong save.
    mPlayer.leave();
    mWatcher.look();
    savePosition(rare.style, rare.isWanted, between(1, 1'000'000));
    mWatcher.adoptSavedMatch();
    mPlayer.enter();
    if (mPlayer.waitForPrompt() == Prompt::KyokuEnd && oneIn(2)) mPlayer.play();
    if (oneIn(2)) tapTextIfShown(_("リーチ"));
    if (oneIn(2)) tapTextIfShown(_("チ  ー"));
    advanceFrames(between(0, 5));
}

}  // namespace tilvane::test
