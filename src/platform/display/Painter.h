#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/PictureCache.h"

namespace tilvane {

class DisplayObject;

// Walks a display tree for one frame and turns what its objects draw, in their own units, into strokes in pixels for
// the Renderer. What lies outside the clip is neither rasterised nor drawn.
class Painter {
public:
    // What a rasteriser is asked for: a bitmap of that size, upright, at that many pixels to a unit.
    struct Raster {
        int width;
        int height;
        double scaleX;
        double scaleY;
    };

    // How an area that does not fall on whole pixels gets there.
    enum class Snap {
        Edges,  // each to its nearest, so that neighbours neither part nor cover each other's rims
        Size,   // rounded up, so that one picture serves wherever the area moves
    };

    Painter(PictureCache& pictures, const Matrix& toPixels, const Rect& clipPixels,
            std::vector<Renderer::Stroke>& strokes);

    // The painter stands in the space of the object's parent.
    void paint(DisplayObject& object);

    // Holds until the object being painted is done. False when nothing is left to draw in.
    bool clipTo(const Rect& area);

    // Pixels to a unit along the y axis of the object being painted.
    double scaleY() const;

    void fill(const Rect& area, Color color);
    void picture(const PictureCache::Content& content, const Rect& area, Snap snap,
                 const std::function<Bitmap(const Raster&)>& rasterise);

private:
    struct State {
        Matrix toPixels;
        Rect clip;
        double alpha = 1;
        double light = 1;
    };

    // None when the area is not to be seen.
    std::optional<Rect> place(const Rect& area) const;
    void addStroke(std::shared_ptr<const Renderer::Picture> picture, const decltype(Renderer::Stroke::place)& where,
                   Color color);
    Renderer::Corners corners(const Rect& area, Orientation orientation) const;

    PictureCache& mPictures;
    std::vector<Renderer::Stroke>& mStrokes;
    State mState;
};

}  // namespace tilvane
