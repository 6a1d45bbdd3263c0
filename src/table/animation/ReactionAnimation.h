#pragma once

#include "table/animation/WordAnimation.h"

namespace tilvane {

// Shows an answer to a discard or an added kan: a pon, a chi, an open kan or a ron.
// The AnimationManager owns it.
class ReactionAnimation : public WordAnimation {
public:
    using WordAnimation::WordAnimation;

    void execute(const ActionData& call);
};

}  // namespace tilvane
