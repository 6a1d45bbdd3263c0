#pragma once

#include "engine/record/BeforeReactionData.h"
#include "table/button/ActionButtonManagerBase.h"

namespace tilvane {

// The bar of the human's answers to a discard or an added kan: ron, pon, chi and kan. There is no button to pass: a tap
// on the table does that. The table scene owns it.
class ReactionButtonManager : public ActionButtonManagerBase {
public:
    ReactionButtonManager(const ButtonTable& table, Send send);

    // The human's candidates only.
    void setOptions(const BeforeReactionData& candidates);

protected:
    TileCode referenceHai(const ActionData& option) const override;
};

}  // namespace tilvane
