/*
 * Stores the viewport and stage size before emitting `resized`, so that listeners read the new
 * values.
 */
#include "platform/display/Stage.h"

namespace tilvane {

void Stage::setViewport(const Rect& viewport, double stageWidth, double stageHeight) {
    mViewport = viewport;
    mWidth = stageWidth;
    mHeight = stageHeight;
    resized.emit();
}

}  // namespace tilvane
