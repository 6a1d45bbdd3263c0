#pragma once

#include "screens/ListDrawers.h"
#include "screens/ScoreScreen.h"

namespace tilvane {

// The frame around the statistics screen. The statistics scene owns it.
class ScoreDrawers : public ListDrawers {
public:
    explicit ScoreDrawers(const std::string& firstScreen = {})
        : ListDrawers("Score", std::make_shared<ScoreScreen>(), firstScreen) {}
};

}  // namespace tilvane
