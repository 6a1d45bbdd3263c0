#pragma once

#include "platform/controls/SingleScreenDrawers.h"
#include "screens/ScoreScreen.h"

namespace tilvane {

// The frame that makes the statistics screen and fits it to the stage.
// The statistics scene owns it.
class ScoreDrawers : public controls::SingleScreenDrawers {
public:
    explicit ScoreDrawers(const std::string& firstScreen = {})
        : SingleScreenDrawers("Score", std::make_shared<ScoreScreen>(), firstScreen) {}
};

}  // namespace tilvane
