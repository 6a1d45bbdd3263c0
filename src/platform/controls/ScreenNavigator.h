#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/tween/Timeline.h"

namespace tilvane::controls {

// Owns screens by id and shows one at a time, at its own size. The first appears at once; after that they slide like
// a stack: a new one in from the right, one that was visited on the way here back in from the left.
class ScreenNavigator : public Control {
public:
    static constexpr double SLIDE_SECONDS = 0.4;

    void addScreen(std::string id, std::shared_ptr<Control> screen);

    // Does nothing for an unknown id.
    void showScreen(const std::string& id);

protected:
    void layout() override;

private:
    void slideFrom(const std::shared_ptr<Control>& leaving, double entryX);

    std::map<std::string, std::shared_ptr<Control>, std::less<>> mScreens;
    std::vector<std::string> mStack;
    std::shared_ptr<Control> mActive;
    Timeline mSlide;
};

}  // namespace tilvane::controls
