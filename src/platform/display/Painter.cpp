/*
 * Collects strokes while a display tree draws itself. `paint` combines the object's transform,
 * alpha and brightness with the state of its parent, lets the object draw, and restores the state.
 * In between, the object calls back to narrow the clip, fill areas or place pictures, and
 * containers may paint their children the same way. Whatever follows the pixel grid is snapped to
 * whole pixels; the rest is passed on as four exact corners.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace tilvane {
namespace {

constexpr Color BLACK = 0x000000;
constexpr Color WHITE = 0xFFFFFF;

// An error this small in a coordinate must not tip it into the next pixel.
constexpr double SLACK = 1e-3;
// Keeps the conversion to int within range, as it is undefined beyond.
constexpr double FURTHEST_PIXEL = 1e8;

// Below this many pixels, one more or less shows as a line of another weight.
constexpr double THIN = 4;

int nearest(double coordinate) {
    // Halves go up, and so does what misses a half by a hair: 2.4995 gives 3.
    return static_cast<int>(std::floor(std::clamp(coordinate, -FURTHEST_PIXEL, FURTHEST_PIXEL) + 0.5 + SLACK));
}

int snapLength(double start, double length, Painter::Snap snap) {
    // 10.0004 stays 10 and 10.2 becomes 11, wherever the area starts.
    if (snap == Painter::Snap::Size) return std::max(1, nearest(std::ceil(length - SLACK)));
    return std::max(1, length < THIN ? nearest(length) : nearest(start + length) - nearest(start));
}

PixelRect snapped(const Rect& pixels, Painter::Snap snap) {
    return {nearest(pixels.x), nearest(pixels.y), snapLength(pixels.x, pixels.width, snap),
            snapLength(pixels.y, pixels.height, snap)};
}

// None for a transform that does not follow the pixel grid.
std::optional<Orientation> orientationOf(const Matrix& matrix) {
    const auto isZero = [](double value) { return std::abs(value) < 1e-6; };
    if (isZero(matrix.b) && isZero(matrix.c)) return Orientation{false, matrix.a < 0, matrix.d < 0};
    // A quarter turn. The flips speak of the pixel axes: clockwise, x' = -y and y' = x, so only x
    // is flipped.
    if (isZero(matrix.a) && isZero(matrix.d)) return Orientation{true, matrix.c < 0, matrix.b < 0};
    return std::nullopt;
}

void limitSide(int& pixels, double& scale) {
    if (pixels <= Renderer::MAX_PICTURE_SIDE) return;
    // Needs the old pixel count, so the scale changes first. A side twice the maximum halves it.
    scale *= static_cast<double>(Renderer::MAX_PICTURE_SIDE) / pixels;
    pixels = Renderer::MAX_PICTURE_SIDE;
}

}  // namespace

Painter::Painter(PictureCache& pictures, const Matrix& toPixels, const Rect& clipPixels,
                 std::vector<Renderer::Stroke>& strokes)
    : mPictures(pictures), mStrokes(strokes), mState{toPixels, clipPixels} {}

void Painter::paint(DisplayObject& object) {
    if (!object.isVisible() || object.alpha() <= 0) return;
    const State outer = mState;
    mState.toPixels = object.transform().then(outer.toPixels);
    mState.alpha *= std::min(object.alpha(), 1.0);
    // Levels multiply: -0.5 within -0.5 leaves a light of 0.25. Above 0 nothing gets lighter.
    mState.light *= std::clamp(1 + object.brightness(), 0.0, 1.0);
    object.draw(*this);
    mState = outer;
}

bool Painter::clipTo(const Rect& area) {
    // The clip stays an upright rectangle, so a turned area clips to the box around it.
    mState.clip = mState.clip.intersection(mState.toPixels.boundsOf(area));
    return !mState.clip.isEmpty();
}

double Painter::scaleY() const {
    return std::hypot(mState.toPixels.c, mState.toPixels.d);
}

void Painter::fill(const Rect& area, Color color) {
    const auto pixels = place(area);
    if (!pixels) return;
    if (orientationOf(mState.toPixels)) {
        addStroke(nullptr, snapped(*pixels, Snap::Edges), color);
    } else {
        addStroke(nullptr, corners(area, {}), color);
    }
}

void Painter::picture(const PictureCache::Content& content, const Rect& area, Snap snap,
                      const std::function<Bitmap(const Raster&)>& rasterise) {
    const auto pixels = place(area);
    if (!pixels) return;

    const Matrix& matrix = mState.toPixels;
    const auto onGrid = orientationOf(matrix);
    const Orientation orientation = onGrid.value_or(Orientation{});
    Raster raster{0, 0, std::hypot(matrix.a, matrix.b), scaleY()};
    const PixelRect target = onGrid ? snapped(*pixels, snap)
                                    : snapped({0, 0, area.width * raster.scaleX, area.height * raster.scaleY}, snap);
    // The rasteriser works upright: a target of 100 by 40 after a quarter turn asks for 40 by 100.
    raster.width = orientation.swapsAxes ? target.height : target.width;
    raster.height = orientation.swapsAxes ? target.width : target.height;
    // Taken before the sides are limited, so a picture that had to shrink does not match and is
    // stretched over the area by its corners.
    const PictureCache::Form exact{raster.width, raster.height, orientation};
    limitSide(raster.width, raster.scaleX);
    limitSide(raster.height, raster.scaleY);

    const auto& entry =
        mPictures.find(content, {raster.width, raster.height, orientation}, [&] { return rasterise(raster); });
    if (!entry.picture) return;
    // The cache may answer with a picture of another form, which must not be placed as if it
    // fitted pixel for pixel.
    if (onGrid && entry.form == exact) {
        addStroke(entry.picture, target, WHITE);
    } else {
        addStroke(entry.picture, corners(area, orientation), WHITE);
    }
}

std::optional<Rect> Painter::place(const Rect& area) const {
    const Rect pixels = mState.toPixels.boundsOf(area);
    // Infinite or undefined coordinates count as unseen. What is seen comes back whole, since the
    // stroke carries the clip.
    const bool isSeen = !area.isEmpty() && std::isfinite(pixels.right() + pixels.bottom()) &&
                        !pixels.intersection(mState.clip).isEmpty();
    return isSeen ? std::optional(pixels) : std::nullopt;
}

void Painter::addStroke(std::shared_ptr<const Renderer::Picture> picture,
                        const decltype(Renderer::Stroke::place)& where, Color color) {
    // Light works through the colour: white at 0.5 becomes 0x808080, and a picture, which comes
    // with white, carries its darkening that way.
    mStrokes.push_back({std::move(picture), where, mixColors(BLACK, color, mState.light), mState.alpha,
                        snapped(mState.clip, Snap::Edges)});
}

// Where the corners of a picture go that was made of the area in that orientation.
Renderer::Corners Painter::corners(const Rect& area, Orientation orientation) const {
    const auto corner = [&](bool right, bool bottom) {
        // Undoes the orientation. For a clockwise quarter turn the picture's top left is the
        // area's bottom left, which that turn puts at the top left in pixels.
        bool isFarX = right != orientation.flipsX;
        bool isFarY = bottom != orientation.flipsY;
        if (orientation.swapsAxes) std::swap(isFarX, isFarY);
        return mState.toPixels.apply({isFarX ? area.right() : area.x, isFarY ? area.bottom() : area.y});
    };
    return {corner(false, false), corner(true, false), corner(true, true), corner(false, true)};
}

}  // namespace tilvane
