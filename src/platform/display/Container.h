#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace tilvane {

// A display object that owns others and draws them in order, the last in front.
// It has no look and no size but theirs, and its own container owns it.
class Container : public DisplayObject {
public:
    ~Container() override;

    // Both first take the child from wherever it is, this container included.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    template <class T, class... Args>
    std::shared_ptr<T> emplaceChild(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    void removeChild(DisplayObject& child);
    void removeChildren();
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return mChildren; }

    // A rectangle of the container's own space that limits its drawing, its touches and its bounds.
    void setClipRect(std::optional<Rect> clip) { mClipRect = clip; }

    // A touch group is the target of every touch on its children.
    void setTouchGroup(bool group) { mTouchGroup = group; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(Painter& painter) override;

private:
    std::shared_ptr<DisplayObject> detach(DisplayObject& child);
    static void announceStageChange(DisplayObject& object);

    std::vector<std::shared_ptr<DisplayObject>> mChildren;
    std::optional<Rect> mClipRect;
    bool mTouchGroup = false;
};

}  // namespace tilvane
