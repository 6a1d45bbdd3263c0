#pragma once

#include "platform/controls/SingleScreenDrawers.h"
#include "screens/ScoreScreen.h"

namespace tilvane {

// The frame around the statistics screen. The statistics scene owns it.
class ScoreDrawers : public controls::SingleScreenDrawers {
public:
    explicit ScoreDrawers(const std::string& firstScreen = {})
        : SingleScreenDrawers("Score", std::make_shared<ScoreScreen>(), firstScreen) {}
};

}  // namespace tilvane
