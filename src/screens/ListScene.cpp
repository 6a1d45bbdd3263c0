/*
 * A blank sheet fills the stage until a delayed call on the frame clock replaces it with the
 * drawers.
 */
#include "screens/ListScene.h"

#include "platform/controls/Theme.h"
#include "platform/display/Display.h"
#include "platform/tween/FrameClock.h"

namespace tilvane {

ListScene::ListScene(std::string firstScreen)
    : mFirstScreen(std::move(firstScreen)), mSheet(emplaceChild<Quad>(0, 0, controls::theme::BACKGROUND)) {}

void ListScene::init() {
    mBuilding = FrameClock::i().after(BUILD_DELAY_SECONDS, [this] {
        mSheet->removeFromParent();
        addChild(createDrawers(mFirstScreen));
    });
}

void ListScene::recalcLayout() {
    const Stage& display = Display::i().stage();
    // The member keeps the sheet alive after its removal, so a later layout can still size it.
    mSheet->setSize(display.stageWidth(), display.stageHeight());
}

}  // namespace tilvane
