#pragma once

#include <cstdint>

// The plain values of the display tree: colours, points, rectangles and transforms. y grows downwards, and angles are
// radians, clockwise.
namespace tilvane {

using Color = std::uint32_t;  // 0xRRGGBB

// `from` at a share of 0 and `to` at 1.
Color mixColors(Color from, Color to, double share);

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    Rect boundsOf(const Rect& rect) const;
    Matrix then(const Matrix& outer) const;

    // A transform that flattens the plane gives one that maps every point far outside any bounds.
    Matrix inverse() const;
};

}  // namespace tilvane
