#pragma once

#include "platform/display/Container.h"

namespace tilvane::controls {

// Base of the kit: a container with a size of its own, which it lays its children out in.
// A small control sizes itself; one that fills a space is sized by the control that holds it.
class Control : public Container {
public:
    // Unlike setWidth and setHeight this does not scale.
    void setSize(double width, double height);
    const Rect& area() const { return mArea; }

    Rect localBounds() const override { return mArea; }

protected:
    // The size has changed.
    virtual void layout() {}

private:
    Rect mArea;
};

// The nearest container of that class around the object, if any.
template <class T>
T* findAncestor(const DisplayObject& object) {
    for (Container* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* found = dynamic_cast<T*>(ancestor)) return found;
    }
    return nullptr;
}

}  // namespace tilvane::controls
