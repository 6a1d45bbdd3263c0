#pragma once

#include "screens/ListScene.h"
#include "screens/ScoreDrawers.h"

namespace tilvane {

// The statistics, pushed with the parameter "Score" from the title menu, the table or the match-end popup.
// The scene stack owns it.
class ScoreScene : public ListScene {
public:
    explicit ScoreScene(const std::string& sceneParam) : ListScene(sceneParam) {}

protected:
    std::shared_ptr<controls::Drawers> createDrawers(const std::string& firstScreen) const override {
        return std::make_shared<ScoreDrawers>(firstScreen);
    }
};

}  // namespace tilvane
