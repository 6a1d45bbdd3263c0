// The stick that a seat in riichi has put down, two tiles long about its origin. The seat view owns it.
#pragma once

#include "platform/display/Container.h"

namespace tilvane {

class RichiView : public Container {
public:
    RichiView();
};

}  // namespace tilvane
