/*
 * Works out where an object lies from its position, pivot, scale and rotation, and carries that up
 * through its parents. Nothing is cached, so a setter has nothing to invalidate. The topmost
 * ancestor's own transform is left out, which makes its units the global ones.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace tilvane {
namespace {

// The sine or cosine of a quarter turn is 0, which floating point misses by a hair.
double exactZero(double value) {
    return std::abs(value) < 1e-12 ? 0 : value;
}

}  // namespace

Rect DisplayObject::bounds() const {
    return transform().boundsOf(localBounds());
}

Rect DisplayObject::globalBounds() const {
    return globalTransform().boundsOf(localBounds());
}

void DisplayObject::setWidth(double width) {
    // Replaces the scale whatever it was: 50 units wide, set to 100, gives 2. An object without
    // width keeps its scale, as none could widen it.
    if (const double own = localBounds().width; own != 0) mScaleX = width / own;
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own != 0) mScaleY = height / own;
}

Matrix DisplayObject::transform() const {
    const double cos = exactZero(std::cos(mRotation));
    const double sin = exactZero(std::sin(mRotation));
    Matrix matrix{mScaleX * cos, mScaleX * sin, -mScaleY * sin, mScaleY * cos};
    // The pivot goes through scale and rotation first, and the translation makes up the
    // difference. Pivot (10, 0) at scale 2 lands on (20, 0), so position x = 100 needs tx = 80.
    const Point pivot = matrix.apply(mPivot);
    matrix.tx = mPosition.x - pivot.x;
    matrix.ty = mPosition.y - pivot.y;
    return matrix;
}

Matrix DisplayObject::globalTransform() const {
    return mParent ? transform().then(mParent->globalTransform()) : Matrix{};
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalTransform().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalTransform().inverse().apply(global);
}

Stage* DisplayObject::stage() const {
    return mParent ? mParent->stage() : dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
}

void DisplayObject::removeFromParent() {
    if (mParent) mParent->removeChild(*this);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return mVisible && mTouchable && localBounds().contains(local) ? this : nullptr;
}

}  // namespace tilvane
