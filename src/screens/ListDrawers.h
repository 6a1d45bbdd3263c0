#pragma once

#include <memory>
#include <string>

#include "platform/controls/Drawers.h"

namespace tilvane {

// The frame of a list screen, owned by its scene: a drawers container around a navigator that holds that one screen.
class ListDrawers : public controls::Drawers {
protected:
    // An empty `firstScreen` stands for the screen's own id.
    ListDrawers(const std::string& id, std::shared_ptr<controls::Control> screen, const std::string& firstScreen);
};

}  // namespace tilvane
