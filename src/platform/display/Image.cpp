/*
 * Leaves the drawing to the texture it holds.
 */
#include "platform/display/Image.h"

namespace tilvane {

void Image::draw(Painter& painter) {
    mTexture.draw(painter);
}

}  // namespace tilvane
