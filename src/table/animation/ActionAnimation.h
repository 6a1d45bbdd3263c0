#pragma once

#include <span>

#include "table/animation/WordAnimation.h"

namespace tilvane {

// Shows the move of the player whose turn it is: a discard, a riichi with its discard, a kan or a tsumo win.
// The AnimationManager owns it.
class ActionAnimation : public WordAnimation {
public:
    using WordAnimation::WordAnimation;

    void execute(std::span<const ActionData> moves);

private:
    void addMove(Timeline& timeline, const ActionData& move);
};

}  // namespace tilvane
