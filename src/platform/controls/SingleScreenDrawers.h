#pragma once

#include <memory>
#include <string>

#include "platform/controls/Drawers.h"

namespace tilvane::controls {

// The frame of a scene that shows one screen: a drawers container around a navigator that holds only that screen.
// The scene owns it.
class SingleScreenDrawers : public Drawers {
protected:
    // An empty `firstScreen` stands for the screen's own id.
    SingleScreenDrawers(const std::string& id, std::shared_ptr<Control> screen, const std::string& firstScreen);
};

}  // namespace tilvane::controls
