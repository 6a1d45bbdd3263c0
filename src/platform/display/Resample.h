#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

// Cutting, scaling and turning bitmaps on the CPU.
// A picture is made at the size it has on screen, so even a software renderer shows it sharp.
namespace tilvane {

// One of the eight ways to lay a rectangle on the pixel grid. The flips apply to the screen's axes, after the swap.
struct Orientation {
    bool swapsAxes = false;
    bool flipsX = false;
    bool flipsY = false;

    bool operator==(const Orientation&) const = default;
};

// The area must lie inside the bitmap.
Bitmap crop(const Bitmap& source, const PixelRect& area);

// A cubic filter as wide as the reduction needs, weighted by alpha so that transparent pixels lend no colour.
Bitmap resample(const Bitmap& source, int width, int height);

Bitmap orient(Bitmap source, Orientation orientation);

}  // namespace tilvane
