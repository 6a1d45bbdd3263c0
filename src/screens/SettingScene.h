#pragma once

#include "screens/ListScene.h"
#include "screens/SettingDrawers.h"

namespace tilvane {

// The settings, pushed over the title menu or the table with the parameter "Setting".
// The scene stack owns it.
class SettingScene : public ListScene {
public:
    explicit SettingScene(const std::string& sceneParam) : ListScene(sceneParam) {}

protected:
    std::shared_ptr<controls::Drawers> createDrawers(const std::string& firstScreen) const override {
        return std::make_shared<SettingDrawers>(firstScreen);
    }
};

}  // namespace tilvane
