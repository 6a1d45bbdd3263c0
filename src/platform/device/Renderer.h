#pragma once

#include <array>
#include <functional>
#include <memory>

#include "base/Service.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace tilvane {

// Puts pixels on the screen, and knows nothing of units or of the display tree. The host owns it, and it outlives the
// Display.
class Renderer : public Service<Renderer> {
public:
    // A bitmap as the device holds it. It must not outlive the renderer.
    class Picture {
    public:
        virtual ~Picture() = default;
    };

    // Multiplies what is drawn.
    struct Tint {
        Color color = 0xFFFFFF;
        double alpha = 1;
    };

    // Where the top left, top right, bottom right and bottom left corners go.
    using Corners = std::array<Point, 4>;

    static constexpr int MAX_PICTURE_SIDE = 4096;

    virtual ~Renderer() = default;

    // Null when the device has no room for it.
    virtual std::unique_ptr<Picture> upload(const Bitmap& bitmap) = 0;

    // Starts a black frame of that size.
    virtual void beginFrame(int width, int height) = 0;

    // Whatever `paint` draws goes to a transparent bitmap instead of the screen.
    virtual Bitmap record(int width, int height, const std::function<void()>& paint) = 0;

    virtual void setClip(const PixelRect& clip) = 0;
    virtual void fill(const PixelRect& area, Tint tint) = 0;

    // Pixel for pixel: the area has the picture's size.
    virtual void copy(const Picture& picture, const PixelRect& area, Tint tint) = 0;

    // Stretched or turned. Without a picture it fills the shape.
    virtual void warp(const Picture* picture, const Corners& corners, Tint tint) = 0;
};

}  // namespace tilvane
