// Shows an answer to a discard or an added kan: a pon, a chi, an open kan or a ron.
#pragma once

#include "table/animation/WordAnimation.h"

namespace tilvane {

class ReactionAnimation : public WordAnimation {
public:
    using WordAnimation::WordAnimation;

    void execute(const ActionData& call);
};

}  // namespace tilvane
