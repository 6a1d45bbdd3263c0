#pragma once

#include <functional>
#include <set>
#include <string>

#include "support/app/TableStrategy.h"
#include "support/app/TestApp.h"
#include "table/GameScene.h"

namespace tilvane::test {

// What the table waits for.
enum class Prompt { Turn, Call, KyokuEnd, GameEnd };

// Plays the human's seat on the real table scene by taps alone. Whatever it cannot do throws, and so does a table that
// differs from its engine when the player is asked.
class TablePlayer {
public:
    explicit TablePlayer(TestApp& app, Style playingStyle = Style::Closed) : style(playingStyle), mApp(app) {}

    // From the title menu to the table, and back.
    void enter();
    void leave();

    // Enters the table on the first position of this player's matches that is wanted.
    void enterAt(const PositionTest& isWanted, int firstSeed = 1);

    GameScene& scene() const;
    const Taku& taku() const;
    const PlayerView& seat() const { return *scene().getPlayerViewManager().getHumanPlayer(); }

    // Runs frames until the table asks for something and its buttons or popup stand, and checks it against the engine.
    // The game must not be paused, and no option row or riichi mode open.
    Prompt waitForPrompt();

    // Waits for the next prompt and answers it.
    Prompt play();
    void playUntil(Prompt prompt);

    // Makes the move of that token, which must be on offer; the bare player id passes.
    void makeMove(const std::string& token);

    void tapTable() const;

    Style style;

    // What the player has done and met so far: "riichi", "option row", "added kan", "draw" and so on.
    std::set<std::string> seen;

    // Called after each of its taps, before any frame runs: a tap alone may end a hand, and the game saves then.
    std::function<void()> afterTap;

private:
    std::optional<Prompt> currentPrompt() const;
    void discard(const ActionData& move);
    void tapButton(const std::string& label);
    void pressButton(const std::string& label, const std::vector<ActionData>& options, const std::string& token);

    // Every tap goes through these, so that afterTap hears of each.
    void tapOn(Point global) const;
    void tapOn(const DisplayObject& object) const;
    void tapText(std::string_view text) const;

    TestApp& mApp;
};

}  // namespace tilvane::test
