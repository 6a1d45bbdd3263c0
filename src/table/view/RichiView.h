#pragma once

#include "platform/display/Container.h"

namespace tilvane {

// The stick that a seat in riichi has put down, two tiles long about its origin. The seat view owns it.
class RichiView : public Container {
public:
    RichiView();
};

}  // namespace tilvane
