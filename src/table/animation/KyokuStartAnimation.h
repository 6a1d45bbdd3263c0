#pragma once

#include "table/animation/AnimationBase.h"
#include "table/view/WordView.h"

namespace tilvane {

// The banner and the bell that open a hand. The AnimationManager owns it.
class KyokuStartAnimation : public AnimationBase {
public:
    using AnimationBase::AnimationBase;

    void execute();
    void reset() override { mBanner->removeFromParent(); }
    void recalcLayout();

private:
    std::shared_ptr<WordView> mBanner = std::make_shared<WordView>(25, 0xFFFF00);
};

}  // namespace tilvane
