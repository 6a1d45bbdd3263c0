#pragma once

#include <array>
#include <memory>
#include <span>
#include <variant>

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

    // Where the top left, top right, bottom right and bottom left corners go.
    using Corners = std::array<Point, 4>;

    // One thing to draw: a picture multiplied by the colour, or without a picture the colour itself. A picture goes to
    // a rectangle pixel for pixel, and to corners stretched or turned.
    struct Stroke {
        std::shared_ptr<const Picture> picture;
        std::variant<PixelRect, Corners> place;
        Color color = 0xFFFFFF;
        double alpha = 1;
        PixelRect clip;

        bool operator==(const Stroke&) const = default;
    };

    static constexpr int MAX_PICTURE_SIDE = 4096;

    virtual ~Renderer() = default;

    // Null when the device has no room for it.
    virtual std::shared_ptr<const Picture> upload(const Bitmap& bitmap) = 0;

    // Shows a frame of that size, on black.
    virtual void show(int width, int height, std::span<const Stroke> strokes) = 0;

    // Draws into a transparent bitmap instead.
    virtual Bitmap record(int width, int height, std::span<const Stroke> strokes) = 0;
};

}  // namespace tilvane
