#include "table/animation/WordAnimation.h"

#include "shell/sound/SoundManager.h"

namespace tilvane {

void WordAnimation::addWord(Timeline& timeline, const ActionData& move, std::string word, const Sound& sound) {
    timeline.call([this, id = move.id, word = std::move(word), sound] {
        SoundManager::i().play(sound);
        PlayerView* seat = mTable.players.getPlayerById(id);
        if (!seat) return;

        // As a child of the seat the word reads in that player's direction, and follows the seat on a resize.
        mWord->setText(word);
        mWord->setAlpha(1);
        mWord->setScale(1 / seat->scaleX());
        mWord->setPosition({0, -30});
        seat->addChild(mWord);
    });
    timeline.wait(BEAT);
    if (move.code != MoveLetter::Win)
        timeline.to(*mWord, INSTANT, {.alpha = 0}, Ease::Linear).call([this] { reset(); });
}

}  // namespace tilvane
