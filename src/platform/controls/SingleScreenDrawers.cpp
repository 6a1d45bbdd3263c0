/*
 * Wraps the screen in a navigator and makes that the content. The screen is added before it is
 * shown, because the navigator ignores an id it does not know.
 */
#include "platform/controls/SingleScreenDrawers.h"

#include "platform/controls/ScreenNavigator.h"

namespace tilvane::controls {

SingleScreenDrawers::SingleScreenDrawers(const std::string& id, std::shared_ptr<Control> screen,
                                         const std::string& firstScreen) {
    const auto navigator = std::make_shared<ScreenNavigator>();
    navigator->addScreen(id, std::move(screen));
    navigator->showScreen(firstScreen.empty() ? id : firstScreen);
    setContent(navigator);
}

}  // namespace tilvane::controls
