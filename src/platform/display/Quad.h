#pragma once

#include "platform/display/DisplayObject.h"

namespace tilvane {

// A filled rectangle from (0, 0): plain or shaded from top to bottom, with square or smoothly rounded corners.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color) : mWidth(width), mHeight(height), mTop(color), mBottom(color) {}

    // Changes the rectangle itself, where setWidth and setHeight would scale it.
    void setSize(double width, double height) {
        mWidth = width;
        mHeight = height;
    }

    Color color() const { return mTop; }
    void setColor(Color color) { setGradient(color, color); }
    void setGradient(Color top, Color bottom) {
        mTop = top;
        mBottom = bottom;
    }
    void setCornerRadius(double radius) { mCornerRadius = radius; }

    Rect localBounds() const override { return {0, 0, mWidth, mHeight}; }

protected:
    void draw(Painter& painter) override;

private:
    double mWidth;
    double mHeight;
    Color mTop;
    Color mBottom;
    double mCornerRadius = 0;
};

}  // namespace tilvane
