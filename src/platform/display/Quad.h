#pragma once

#include "platform/display/DisplayObject.h"

namespace tilvane {

// A filled rectangle from (0, 0): plain or shaded from top to bottom, with square or smoothly rounded corners.
// Its container owns it.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color);

    // Changes the rectangle itself, where setWidth and setHeight would scale it.
    void setSize(double width, double height);

    Color color() const { return mShape->top; }
    void setColor(Color color) { setGradient(color, color); }
    void setGradient(Color top, Color bottom);
    void setCornerRadius(double radius);

    Rect localBounds() const override { return {0, 0, mShape->width, mShape->height}; }

protected:
    void draw(Painter& painter) override;

private:
    struct Shape {
        double width;
        double height;
        Color top;
        Color bottom;
        double cornerRadius = 0;

        bool operator==(const Shape&) const = default;
    };

    void reshape(const Shape& shape);

    // Replaced on every change, which retires the pictures made of it.
    std::shared_ptr<const Shape> mShape;
};

}  // namespace tilvane
