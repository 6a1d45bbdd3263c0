/*
 * Keeps the ids of the visited screens as a stack, whose last entry is the active screen. Showing
 * one updates the stack, sizes and adds the new screen, and slides the old one out. The navigator
 * takes no touches until the slide ends.
 */
#include "platform/controls/ScreenNavigator.h"

#include <algorithm>
#include <utility>

namespace tilvane::controls {

void ScreenNavigator::addScreen(std::string id, std::shared_ptr<Control> screen) {
    mScreens.insert_or_assign(std::move(id), std::move(screen));
}

void ScreenNavigator::showScreen(const std::string& id) {
    const auto found = mScreens.find(id);
    if (found == mScreens.end() || found->second == mActive) return;
    mSlide.finishRepetition();

    const auto visited = std::ranges::find(mStack, id);
    const bool goesBack = visited != mStack.end();
    // From A, B, C, going to A drops all three and puts A back. For a new id nothing is erased,
    // and it lands on top.
    mStack.erase(visited, mStack.end());
    mStack.push_back(id);

    const auto leaving = std::exchange(mActive, found->second);
    mActive->setSize(area().width, area().height);
    addChild(mActive);
    // The very first screen has none to replace and so does not slide.
    if (leaving) slideFrom(leaving, goesBack ? -area().width : area().width);
}

void ScreenNavigator::slideFrom(const std::shared_ptr<Control>& leaving, double entryX) {
    setTouchable(false);
    mActive->setX(entryX);
    mSlide.clear();
    mSlide.insert(std::make_unique<Tween>(*mActive, SLIDE_SECONDS, TweenValues{.x = 0}));
    // Both screens travel the same way: at a width of 320, a new one goes from 320 to 0 while the
    // old one goes from 0 to -320.
    mSlide.insert(std::make_unique<Tween>(*leaving, SLIDE_SECONDS, TweenValues{.x = -entryX}));
    mSlide.call([this, leaving] {
        leaving->removeFromParent();
        setTouchable(true);
    });
    mSlide.play();
}

void ScreenNavigator::layout() {
    // The slide's start and end were worked out from the old width, so it is finished before the
    // resize.
    mSlide.finishRepetition();
    if (mActive) mActive->setSize(area().width, area().height);
}

}  // namespace tilvane::controls
