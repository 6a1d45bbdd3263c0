#pragma once

#include "shell/sound/Sounds.h"
#include "table/animation/AnimationBase.h"
#include "table/view/WordView.h"

namespace tilvane {

// What the animations of a move and of a call share: the declaration, a word in front of the player with its sound.
class WordAnimation : public AnimationBase {
public:
    using AnimationBase::AnimationBase;

    void reset() override { mWord->removeFromParent(); }

protected:
    static constexpr double BEAT = 0.3;
    static constexpr double INSTANT = 0.01;

    // The word of a win stays until the next hand; any other goes after a beat.
    void addWord(Timeline& timeline, const ActionData& move, std::string word, const Sound& sound);

private:
    std::shared_ptr<WordView> mWord = std::make_shared<WordView>(15, 0xFFFFFF);
};

}  // namespace tilvane
