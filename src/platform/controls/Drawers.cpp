/*
 * Keeps a background, one content and any overlays at the size of the stage. Entering a stage sets
 * the size, which runs layout and passes it on to the children that are controls.
 */
#include "platform/controls/Drawers.h"

#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"

namespace tilvane::controls {

Drawers::Drawers() : mBackground(emplaceChild<Quad>(0, 0, theme::BACKGROUND)) {}

void Drawers::setContent(std::shared_ptr<Control> content) {
    if (mContent) mContent->removeFromParent();
    mContent = std::move(content);
    // Index 1 is just above the background and below overlays that are already open.
    addChildAt(mContent, 1);
    mContent->setSize(area().width, area().height);
}

void Drawers::addOverlay(std::shared_ptr<Control> overlay) {
    addChild(overlay);
    overlay->setSize(area().width, area().height);
}

void Drawers::layout() {
    setClipRect(area());
    mBackground->setSize(area().width, area().height);
    for (const auto& child : children()) {
        if (auto* control = dynamic_cast<Control*>(child.get())) control->setSize(area().width, area().height);
    }
}

void Drawers::onStageChanged() {
    Control::onStageChanged();
    // Dropped first, or a stage that was left would go on setting the size.
    mResizing.cancel();
    Stage* const current = stage();
    if (!current) return;
    const auto fit = [this, current] { setSize(current->stageWidth(), current->stageHeight()); };
    mResizing = current->resized.connect(fit);
    fit();
}

}  // namespace tilvane::controls
