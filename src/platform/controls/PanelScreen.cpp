/*
 * Keeps the header at a fixed height across the top and gives the content the rest.
 */
#include "platform/controls/PanelScreen.h"

namespace tilvane::controls {

void PanelScreen::setContent(std::shared_ptr<Control> content) {
    if (mContent) mContent->removeFromParent();
    mContent = std::move(content);
    mContent->setY(Header::HEIGHT);
    // Index 0 puts the content behind the header.
    addChildAt(mContent, 0);
    // The qualified name runs this very layout, even if a subclass overrides it.
    PanelScreen::layout();
}

void PanelScreen::layout() {
    mHeader->setSize(area().width, Header::HEIGHT);
    if (mContent) mContent->setSize(area().width, area().height - Header::HEIGHT);
}

}  // namespace tilvane::controls
