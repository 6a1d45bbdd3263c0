/*
 * Queues a declaration as timeline steps that play the sound and hand one reused word view to the
 * player's seat.
 */
#include "table/animation/WordAnimation.h"

#include "shell/sound/SoundManager.h"

namespace tilvane {

void WordAnimation::addWord(Timeline& timeline, const ActionData& move, std::string word, const Sound& sound) {
    timeline.call([this, id = move.id, word = std::move(word), sound] {
        SoundManager::i().play(sound);
        mWord->setText(word);
        // The fade of an earlier word left the same view at alpha 0.
        mWord->setAlpha(1);
        if (PlayerView* seat = mTable.players.getPlayerById(id)) seat->showWord(mWord);
    });
    timeline.wait(BEAT);
    if (move.code != MoveLetter::Win)
        timeline.to(*mWord, INSTANT, {.alpha = 0}, Ease::Linear).call([this] { reset(); });
}

}  // namespace tilvane
