/*
 * Draws a plain square-cornered quad as a direct fill, and any other as a picture rasterised at
 * its screen size. The setters all pass through `reshape`, which swaps in a new shape object only
 * when a value differs, because the painter is given that object as the picture's content.
 */
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace tilvane {
namespace {

Bitmap shadedRectangle(int width, int height, Color top, Color bottom, double cornerRadius) {
    const double radius = std::min({cornerRadius, width / 2.0, height / 2.0});
    // How far a pixel's centre lies beyond the corner circle's centre along one axis, positive
    // only near a corner. With a radius of 4, pixel (1, 1) gives 2.5 twice, a distance of 3.54 and
    // a cover of 0.96, while pixel (0, 0) gets none.
    const auto intoCorner = [radius](int pixel, int length) {
        return radius - std::min(pixel, length - 1 - pixel) - 0.5;
    };
    Bitmap bitmap{width, height};
    bitmap.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const Color color = mixColors(top, bottom, (y + 0.5) / height);
        const double dy = intoCorner(y, height);
        for (int x = 0; x < width; ++x) {
            const double dx = intoCorner(x, width);
            const double cover = dx > 0 && dy > 0 ? std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0) : 1;
            // The colour must leave its top byte zero, since the alpha is merged in with a bitwise
            // or.
            bitmap.pixels.push_back(static_cast<std::uint32_t>(cover * 255) << 24 | color);
        }
    }
    return bitmap;
}

}  // namespace

Quad::Quad(double width, double height, Color color)
    : mShape(std::make_shared<Shape>(Shape{width, height, color, color})) {}

void Quad::setSize(double width, double height) {
    reshape({width, height, mShape->top, mShape->bottom, mShape->cornerRadius});
}

void Quad::setGradient(Color top, Color bottom) {
    reshape({mShape->width, mShape->height, top, bottom, mShape->cornerRadius});
}

void Quad::setCornerRadius(double radius) {
    reshape({mShape->width, mShape->height, mShape->top, mShape->bottom, radius});
}

void Quad::reshape(const Shape& shape) {
    if (shape != *mShape) mShape = std::make_shared<Shape>(shape);
}

void Quad::draw(Painter& painter) {
    const Shape& shape = *mShape;
    if (shape.top == shape.bottom && shape.cornerRadius <= 0) {
        painter.fill(localBounds(), shape.top);
        return;
    }
    painter.picture(mShape, localBounds(), Painter::Snap::Edges, [&shape](const Painter::Raster& raster) {
        // The smaller scale keeps the corners round when the two axes are scaled differently.
        const double radius = shape.cornerRadius * std::min(raster.scaleX, raster.scaleY);
        return shadedRectangle(raster.width, raster.height, shape.top, shape.bottom, radius);
    });
}

}  // namespace tilvane
