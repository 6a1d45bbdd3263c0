/*
 * Plays an answer as timeline steps: the word with its sound, then the change to the table, then
 * the end of the animation.
 */
#include "table/animation/ReactionAnimation.h"

#include "base/GetText.h"

namespace tilvane {

void ReactionAnimation::execute(const ActionData& call) {
    Timeline& timeline = restartTimeline();
    const PlayerView* caller = mTable.players.getPlayerById(call.id);
    // Only a non-human caller is held back a beat; the human's word comes at once.
    if (caller && !caller->isHumanType()) timeline.wait(BEAT);

    switch (call.code) {
        case MoveLetter::Pon: addWord(timeline, call, _("ポン"), sounds::PON); break;
        case MoveLetter::Chi: addWord(timeline, call, _("チー"), sounds::CHI); break;
        case MoveLetter::Kan: addWord(timeline, call, _("カン"), sounds::KAN); break;
        case MoveLetter::Win: addWord(timeline, call, _("ロン"), sounds::RON); break;
        default: break;
    }
    // The call is captured by value, since the step can run after execute has returned.
    timeline.wait(INSTANT).call([this, call] {
        mTable.players.doReaction(call);
        end();
    });
}

}  // namespace tilvane
