/*
 * Keeps the list of children and each child's parent pointer in step, and passes drawing, bounds
 * and touches through that list. Adding and removing both go through detach(), which only changes
 * the links. The stage change is announced afterwards, once the tree is in its new shape. Drawing
 * runs from back to front, hit testing from front to back.
 */
#include "platform/display/Container.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace tilvane {

Container::~Container() {
    // Others may still hold a child, so its pointer to this container must be cleared. No stage
    // change is announced here.
    const auto children = std::move(mChildren);
    for (const auto& child : children) child->mParent = nullptr;
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), mChildren.size());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Read before detaching, which cuts the child off from its stage. A move within one stage then
    // announces nothing.
    const Stage* previousStage = child->stage();
    if (child->mParent) child->mParent->detach(*child);
    child->mParent = this;
    // The index is limited after detaching, since the list may just have shrunk: moving A to index
    // 3 in A, B, C leaves two children, and A lands at 2, the end.
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(index, mChildren.size())), child);
    if (stage() != previousStage) announceStageChange(*child);
}

void Container::removeChild(DisplayObject& child) {
    if (child.mParent != this) return;
    // Holds the child alive through the announcement, even if this container was its last owner.
    const auto removed = detach(child);
    if (stage()) announceStageChange(*removed);
}

void Container::removeChildren() {
    const auto removed = std::exchange(mChildren, {});
    for (const auto& child : removed) child->mParent = nullptr;
    if (!stage()) return;
    for (const auto& child : removed) announceStageChange(*child);
}

std::shared_ptr<DisplayObject> Container::detach(DisplayObject& child) {
    // The child must be in the list, as the result of the search is used unchecked.
    const auto place = std::ranges::find(mChildren, &child, &std::shared_ptr<DisplayObject>::get);
    auto detached = std::move(*place);
    mChildren.erase(place);
    child.mParent = nullptr;
    return detached;
}

void Container::announceStageChange(DisplayObject& object) {
    // Children that the object adds on hearing this are told as they are added, and so are those it removes.
    const auto* container = dynamic_cast<Container*>(&object);
    const auto children = container ? container->mChildren : decltype(mChildren){};
    object.onStageChanged();
    for (const auto& child : children) {
        if (child->mParent == container) announceStageChange(*child);
    }
}

Rect Container::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : mChildren) {
        const Rect bounds = child->bounds();
        // Children without any extent are skipped, or their position alone would stretch the
        // union.
        if (bounds.width > 0 || bounds.height > 0) all = all ? all->united(bounds) : bounds;
    }
    if (!all) return {};
    return mClipRect ? all->intersection(*mClipRect) : *all;
}

DisplayObject* Container::hitTest(Point local) {
    if (!isVisible() || !isTouchable() || (mClipRect && !mClipRect->contains(local))) return nullptr;
    for (auto index = mChildren.size(); index-- > 0;) {
        DisplayObject& child = *mChildren[index];
        if (!child.isVisible() || !child.isTouchable()) continue;
        if (DisplayObject* hit = child.hitTest(child.transform().inverse().apply(local)))
            return mTouchGroup ? this : hit;
    }
    return nullptr;
}

void Container::draw(Painter& painter) {
    if (mClipRect && !painter.clipTo(*mClipRect)) return;
    for (const auto& child : mChildren) painter.paint(*child);
}

}  // namespace tilvane
