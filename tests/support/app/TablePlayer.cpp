/*
 * Plays the human's seat by turning move tokens into taps on the table scene. One round runs
 * frames until the scene holds a question, compares the scene with its engine, gets a token for
 * the current style, taps the buttons or tiles that stand for it, and then checks that the old
 * question is gone. The scene is looked up anew for each use, so it must be the current one
 * whenever a method needs it.
 */
#include "support/app/TablePlayer.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "base/GetText.h"
#include "engine/record/ParseTonpuStr.h"
#include "engine/sim/MatchSim.h"
#include "shell/popup/PopupStack.h"
#include "support/app/TableCheck.h"
#include "support/screen/Search.h"
#include "table/button/HaiButton.h"

namespace tilvane::test {
namespace {

// With the automatic discard a riichi can leave the player unasked for the rest of a hand.
constexpr double LONGEST_SILENCE = 120;

// An object can be visible itself under a hidden ancestor, so the whole chain up to the root is
// tested. Alpha plays no part: a bar that is fading out still counts as shown.
bool isShown(const DisplayObject& object) {
    for (const DisplayObject* line = &object; line; line = line->parent()) {
        if (!line->isVisible()) return false;
    }
    return true;
}

template <class T>
bool isOnTop() {
    return dynamic_cast<const T*>(PopupStack::i().top()) != nullptr;
}

}  // namespace

void TablePlayer::enter() {
    tapText(_("スタート"));
    mApp.settle();
}

void TablePlayer::leave() {
    tapText(_("メニュー"));
    mApp.settle();
}

// The position must be saved before the table is entered, since the scene restores it on the way
// in. On return the wanted question stands and has been compared with the engine.
void TablePlayer::enterAt(const PositionTest& isWanted, int firstSeed) {
    savePosition(style, isWanted, firstSeed);
    enter();
    waitForPrompt();
}

GameScene& TablePlayer::scene() const {
    auto* table = mApp.scene<GameScene>();
    if (!table) throw std::runtime_error("the table is not the current scene");
    return *table;
}

const Taku& TablePlayer::taku() const {
    return scene().getGameEngine().matchSim().taku();
}

std::optional<Prompt> TablePlayer::currentPrompt() const {
    if (scene().getBeforeActionData()) return Prompt::Turn;
    if (scene().getHumanBeforeReactionData()) return Prompt::Call;
    if (isOnTop<GameEndPopup>()) return Prompt::GameEnd;
    // The popup alone does not make a prompt: until the first ura dora tile lies face up, the end
    // of the hand is still being played out.
    const bool areHandsOpen = scene().getTakuViewManager().doraView().uraDoraHais().front()->isFaceUp();
    if (isOnTop<KyokuEndPopup>() && areHandsOpen) return Prompt::KyokuEnd;
    return std::nullopt;
}

Prompt TablePlayer::waitForPrompt() {
    if (!mApp.waitFor([this] { return currentPrompt().has_value(); }, LONGEST_SILENCE)) {
        throw std::runtime_error("the table asks for nothing: " + join(mApp.texts(), " | "));
    }
    // The condition holds as soon as the scene has its question, and two more frames let the
    // buttons or popup come to stand. The prompt is therefore read again for the return value.
    advanceFrames(2);
    if (const auto faults = differencesFromEngine(scene()); !faults.empty()) {
        throw std::runtime_error("the table differs from its engine:\n" + join(faults, "\n"));
    }
    return currentPrompt().value();
}

Prompt TablePlayer::play() {
    const Prompt prompt = waitForPrompt();
    if (prompt == Prompt::Turn) {
        makeMove(chooseAction(style, taku(), *scene().getBeforeActionData()));
    } else if (prompt == Prompt::Call) {
        makeMove(chooseReaction(style, seat().id(), *scene().getHumanBeforeReactionData()));
    } else {
        // Read before the button is tapped, because the tap moves the match on from this result.
        if (taku().mAgariType == AgariType::Ryukyoku) seen.insert("draw");
        // The texts of a hidden popup are not in view, so tapText would throw. The tap on the
        // table comes first to have the popup shown.
        if (!PopupStack::i().top()->isVisible()) tapTable();
        tapText(prompt == Prompt::KyokuEnd ? _("次の局") : _("次のゲーム"));
        seen.insert(prompt == Prompt::KyokuEnd ? "next hand" : "next match");
    }
    return prompt;
}

// Leaves the wanted prompt unanswered, and plays nothing when it stands already. The second wait
// inside play finds the same question still open.
void TablePlayer::playUntil(Prompt prompt) {
    while (waitForPrompt() != prompt) play();
}

// The point lies by the left edge, 72% of the way down: in a game area 480 high it is (2, 345.6).
void TablePlayer::tapTable() const {
    tapOn({2, scene().getGameArea().height * 0.72});
}

// A token parses to no move for a pass, two for a riichi with its discard, and otherwise one.
void TablePlayer::makeMove(const std::string& token) {
    const std::vector<ActionData> moves = ParseTonpuStr::parseActionStrs(token);
    // Both are kept from before the taps, for the comparison at the end. Which of them is set also
    // tells a tsumo from a ron, and a kan in the own turn from an open one.
    const auto turn = scene().getBeforeActionData();
    const auto window = scene().getHumanBeforeReactionData();
    if (moves.empty()) {
        seen.insert("pass");
        tapTable();
    } else if (const MoveLetter letter = moves.front().code; letter == MoveLetter::Win) {
        seen.insert(turn ? "tsumo" : "ron");
        tapButton(turn ? _("ツ  モ") : _("ロ  ン"));
    } else if (letter == MoveLetter::Pon) {
        seen.insert("pon");
        pressButton(_("ポ  ン"), window->getPonList(), token);
    } else if (letter == MoveLetter::Chi) {
        seen.insert("chi");
        pressButton(_("チ  ー"), window->getChiList(), token);
    } else if (letter == MoveLetter::Kan && window) {
        seen.insert("open kan");
        pressButton(_("カ  ン"), window->getKanList(), token);
    } else if (letter == MoveLetter::Kan) {
        seen.insert(taku().humanPlayer().hasPon(moves.front().hais.front()) ? "added kan" : "closed kan");
        // Closed kans come before added ones, because pressButton takes a position in this list
        // for a position in the option row. After two closed kans, the first added one has index
        // 2.
        auto kans = turn->ankanActionDataList;
        kans.insert(kans.end(), turn->kakanActionDataList.begin(), turn->kakanActionDataList.end());
        pressButton(_("カ  ン"), kans, token);
    } else {
        // The riichi button must come first, so that the tap on the tile that follows declares as
        // well as discards. With a single move, back() is that move.
        if (moves.size() == 2) {
            seen.insert("riichi");
            tapButton(_("リーチ"));
        }
        discard(moves.back());
    }

    // A new question of the same kind differs from the kept one, so it counts as a move taken.
    const bool isStillAsked =
        turn ? scene().getBeforeActionData() == turn : scene().getHumanBeforeReactionData() == window;
    if (isStillAsked) throw std::runtime_error("the table did not take " + token);
}

// A tile that was left raised goes at the first tap.
void TablePlayer::discard(const ActionData& move) {
    const HaiViews& hand = seat().getTehai();
    // The drawn tile has a view of its own outside the hand. Of equal tiles in the hand the first
    // is taken, and the token must name one that is there.
    const HaiViewPtr hai = move.code == MoveLetter::DiscardDrawn
                               ? seat().getTsumo()
                               : *std::ranges::find(hand, move.hais.front(), &HaiView::hai);
    tapOn(*hai);
    // When the first tap has already discarded the tile, the turn is over and a second tap would
    // hit whatever stands there now.
    if (!scene().getBeforeActionData()) return;
    advanceFrames();
    tapOn(*hai);
}

// The frontmost that takes a tap: the bar of the last decision may still be fading out where the new one stands, and
// both bars have a kan button.
void TablePlayer::tapButton(const std::string& label) {
    const Stage& stage = Display::i().stage();
    const Rect screen{0, 0, stage.stageWidth(), stage.stageHeight()};
    const std::vector<ButtonCustom*> buttons = findAll<ButtonCustom>(scene());
    // findAll lists back to front, so the search runs from the end. The centre must be on the
    // screen because that is where the tap goes.
    const auto frontmost = std::find_if(buttons.rbegin(), buttons.rend(), [&](const ButtonCustom* button) {
        return button->text() == label && isShown(*button) && button->isTouchable() &&
               screen.contains(button->globalBounds().centre());
    });
    if (frontmost != buttons.rend()) {
        tapOn(**frontmost);
        return;
    }
    throw std::runtime_error(format("no \"{0}\" button takes a tap: {1}", label, join(mApp.texts(), " | ")));
}

void TablePlayer::pressButton(const std::string& label, const std::vector<ActionData>& options,
                              const std::string& token) {
    tapButton(label);
    // A single option is played by the button itself; several open a row that needs a second tap.
    if (options.size() == 1) return;
    seen.insert("option row");
    // The row's buttons must be the first HaiButtons in the scene, in the order of the options:
    // the second option has index 1 and gets the second button.
    const auto index = std::ranges::find(options, token, &ActionData::tonpuStr) - options.begin();
    tapOn(*findAll<HaiButton>(scene()).at(index));
}

void TablePlayer::tapOn(Point global) const {
    tap(global);
    if (afterTap) afterTap();
}

void TablePlayer::tapOn(const DisplayObject& object) const {
    tap(object);
    if (afterTap) afterTap();
}

// The application makes this tap itself, so the hook is called here and not through tapOn.
void TablePlayer::tapText(std::string_view text) const {
    mApp.tapText(text);
    if (afterTap) afterTap();
}

}  // namespace tilvane::test
