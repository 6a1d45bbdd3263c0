#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/display/InputEvents.h"

namespace tilvane {

class Container;
class Painter;
class Stage;

// A node of the display tree. Always made with std::make_shared: its container owns it, whoever else keeps it shares
// that ownership, and a touch keeps it alive until the dispatch returns.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    // The pivot, a point of the object's own space, lies at the position; scale and rotation turn about it.
    double x() const { return mPosition.x; }
    double y() const { return mPosition.y; }
    Point position() const { return mPosition; }
    void setX(double x) { mPosition.x = x; }
    void setY(double y) { mPosition.y = y; }
    void setPosition(Point position) { mPosition = position; }
    Point pivot() const { return mPivot; }
    void setPivot(Point pivot) { mPivot = pivot; }
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY) {
        mScaleX = scaleX;
        mScaleY = scaleY;
    }
    double rotation() const { return mRotation; }
    void setRotation(double radians) { mRotation = radians; }

    double alpha() const { return mAlpha; }
    void setAlpha(double alpha) { mAlpha = alpha; }
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    // Darkens the object and all it holds: 0 leaves it as it is, -1 is black.
    double brightness() const { return mBrightness; }
    void setBrightness(double brightness) { mBrightness = brightness; }

    // Touches pass through an untouchable or invisible object and all it holds.
    bool isTouchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }
    bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool use) { mUseHandCursor = use; }
    virtual bool showsHandCursor() const { return mUseHandCursor; }

    // Bounds hold invisible children too. `bounds`, `width` and `height` are in the parent's space.
    virtual Rect localBounds() const = 0;
    Rect bounds() const;
    Rect globalBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    // Scale an unrotated object to that size.
    void setWidth(double width);
    void setHeight(double height);

    // Global coordinates are the units of the stage, or of the topmost ancestor while there is no stage.
    Matrix transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    Container* parent() const { return mParent; }
    Stage* stage() const;

    // Destroys the object when nothing else keeps it.
    void removeFromParent();

    // The frontmost object that takes a touch at that point of this object's own space.
    virtual DisplayObject* hitTest(Point local);

    Signal<TouchEvent&> touched;
    Signal<WheelEvent&> wheeled;

protected:
    // Draws in the object's own space; the painter already carries its transform, alpha and brightness.
    virtual void draw(Painter& painter) = 0;

    // The object, or an ancestor, was put on a stage or taken off it.
    virtual void onStageChanged() {}

private:
    friend class Container;
    friend class Painter;

    std::string mName;
    Point mPosition;
    Point mPivot;
    double mScaleX = 1;
    double mScaleY = 1;
    double mRotation = 0;
    double mAlpha = 1;
    double mBrightness = 0;
    bool mVisible = true;
    bool mTouchable = true;
    bool mUseHandCursor = false;
    Container* mParent = nullptr;
};

}  // namespace tilvane
