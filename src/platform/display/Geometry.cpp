/*
 * Does the arithmetic behind colours, rectangles and transforms, without any state.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tilvane {

// Each channel is rounded by itself: halfway from 0x00 to 0xFF is 127.5, which gives 0x80. The
// share must lie within 0 and 1, or a channel could spill into its neighbours.
Color mixColors(Color from, Color to, double share) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double start = from >> shift & 0xFF;
        const double end = to >> shift & 0xFF;
        mixed |= static_cast<Color>(std::lround(start + (end - start) * share)) << shift;
    }
    return mixed;
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that do not meet give a negative size here, which becomes the all-zero rectangle.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::boundsOf(const Rect& rect) const {
    const Point origin = apply({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // The two edges leave the origin as vectors. Their negative parts push the left and top out,
    // and their absolute lengths add up to the size, so turned or mirrored rectangles need no case
    // of their own.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

// This transform applies first and `outer` second; swapping them gives another result.
Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.apply({tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverse() const {
    constexpr double FAR_AWAY = 1e30;
    const double det = a * d - b * c;
    // No division by zero: every point maps to the same remote one, so hit tests simply miss.
    if (det == 0) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tilvane
