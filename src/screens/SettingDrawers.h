#pragma once

#include "platform/controls/SingleScreenDrawers.h"
#include "screens/SettingScreen.h"

namespace tilvane {

// The frame that makes the settings screen and fits it to the stage.
// The settings scene owns it.
class SettingDrawers : public controls::SingleScreenDrawers {
public:
    explicit SettingDrawers(const std::string& firstScreen = {})
        : SingleScreenDrawers("Setting", std::make_shared<SettingScreen>(), firstScreen) {}
};

}  // namespace tilvane
