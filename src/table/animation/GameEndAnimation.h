#pragma once

#include "table/animation/AnimationBase.h"
#include "table/popup/GameEndPopup.h"

namespace tilvane {

// Shows the match's final ranking. It lasts until the player asks for the next match.
// The AnimationManager owns it.
class GameEndAnimation : public AnimationBase {
public:
    using AnimationBase::AnimationBase;

    void execute(const GameEndData& result);
    void reset() override;

private:
    void onNextGame();

    std::shared_ptr<GameEndPopup> mPopup;
};

}  // namespace tilvane
