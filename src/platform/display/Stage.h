#pragma once

#include "platform/display/Container.h"

namespace tilvane {

// The root of a display tree, owned by the Display. It shows `stageWidth` by `stageHeight` units in its viewport, a
// rectangle of screen pixels outside which it neither draws nor takes touches.
class Stage : public Container {
public:
    double stageWidth() const { return mWidth; }
    double stageHeight() const { return mHeight; }
    const Rect& viewport() const { return mViewport; }

    // Pixels to a unit, the same on both axes: the viewport's width over the stage's.
    double contentScale() const { return mViewport.width / mWidth; }
    Point toPixels(Point global) const { return pixelTransform().apply(global); }
    Point fromPixels(Point pixel) const { return pixelTransform().inverse().apply(pixel); }
    Matrix pixelTransform() const { return {contentScale(), 0, 0, contentScale(), mViewport.x, mViewport.y}; }

    // Raises `resized`.
    void setViewport(const Rect& viewport, double stageWidth, double stageHeight);

    Signal<> resized;
    Signal<KeyEvent&> keyDown;

private:
    Rect mViewport;
    double mWidth = 1;
    double mHeight = 1;
};

}  // namespace tilvane
