/*
 * Puts a turn's moves on the shared timeline in order, each with its word first if it is a win,
 * riichi or kan, then the change to the player views, and hands back when all have played.
 */
#include "table/animation/ActionAnimation.h"

#include "base/GetText.h"

namespace tilvane {

void ActionAnimation::execute(std::span<const ActionData> moves) {
    Timeline& timeline = restartTimeline();
    for (const ActionData& move : moves) addMove(timeline, move);
    timeline.call([this] { end(); });
}

void ActionAnimation::addMove(Timeline& timeline, const ActionData& move) {
    switch (move.code) {
        case MoveLetter::Win: addWord(timeline, move, _("ツモ"), sounds::TSUMO); break;
        case MoveLetter::Richi: addWord(timeline, move, _("リーチ"), sounds::RICHI); break;
        case MoveLetter::Kan:
            addWord(timeline, move, _("カン"), sounds::KAN);
            timeline.wait(BEAT);
            break;
        default: break;
    }
    // `move` is captured by copy, because the data behind the span may be gone when the timeline
    // gets here.
    timeline.call([this, move] { mTable.players.doAction(move); }).wait(INSTANT);

    // The stick lies there for a beat before the discard follows.
    if (move.code == MoveLetter::Richi) timeline.wait(BEAT);
}

}  // namespace tilvane
