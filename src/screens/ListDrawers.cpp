/*
 * Adds the screen to a new navigator under its id, then shows the first screen and makes the
 * navigator the content.
 */
#include "screens/ListDrawers.h"

#include "platform/controls/ScreenNavigator.h"

namespace tilvane {

ListDrawers::ListDrawers(const std::string& id, std::shared_ptr<controls::Control> screen,
                         const std::string& firstScreen) {
    const auto navigator = std::make_shared<controls::ScreenNavigator>();
    navigator->addScreen(id, std::move(screen));
    navigator->showScreen(firstScreen.empty() ? id : firstScreen);
    setContent(navigator);
}

}  // namespace tilvane
