#pragma once

#include "screens/ListDrawers.h"
#include "screens/SettingScreen.h"

namespace tilvane {

// The frame around the settings screen. The settings scene owns it.
class SettingDrawers : public ListDrawers {
public:
    explicit SettingDrawers(const std::string& firstScreen = {})
        : ListDrawers("Setting", std::make_shared<SettingScreen>(), firstScreen) {}
};

}  // namespace tilvane
