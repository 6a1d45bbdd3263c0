#pragma once

#include "platform/display/Painter.h"
#include "platform/display/TextLayout.h"

// Turning a laid-out text into pixels.
// A TextField asks for this only when the PictureCache has no picture of that size.
namespace tilvane {

// The part of the field that the glyphs and their halo may touch.
Rect inkArea(const TextLayout& layout, double scaleY);

// A picture of the ink area.
Bitmap rasteriseText(const TextLayout& layout, const Painter::Raster& raster);

}  // namespace tilvane
