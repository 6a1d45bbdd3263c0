#pragma once

#include "table/animation/AnimationBase.h"
#include "table/popup/KyokuEndPopup.h"

namespace tilvane {

// Shows a hand's result and opens the hands. It lasts until the player asks for the next hand; meanwhile any touch on
// the scene hides the popup or brings it back. The AnimationManager owns it.
class KyokuEndAnimation : public AnimationBase {
public:
    using AnimationBase::AnimationBase;

    // The rows of `result` are the four seats, the human's first.
    void execute(const KyokuEndData& result);
    void reset() override;

private:
    void togglePopup();
    void onNextKyoku();

    std::shared_ptr<KyokuEndPopup> mPopup;
    Connection mSceneTouch;
};

}  // namespace tilvane
