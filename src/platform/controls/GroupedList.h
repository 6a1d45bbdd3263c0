#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/controls/Drag.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/Scroller.h"
#include "platform/display/Quad.h"
#include "platform/tween/Timeline.h"

namespace tilvane::controls {

// Rows on inset cards, one card to a group, scrolled by finger or wheel. A vertical drag scrolls wherever it starts.
// It draws only what is in sight, and listens to the frame clock only while it moves.
class GroupedList : public Control {
public:
    struct Group {
        std::string header;  // may be empty
        std::vector<std::shared_ptr<ListRow>> rows;
    };

    GroupedList();

    // Keeps the scroll position as far as the new rows allow. A control of the old rows may be the caller.
    void setData(std::vector<Group> groups);
    const std::vector<Group>& data() const { return mGroups; }

    double scrollOffset() const { return mScroller.offset(); }
    double maxScrollOffset() const { return mScroller.maxOffset(); }
    bool isMoving() const { return mMotion.isActive(); }

    DisplayObject* hitTest(Point local) override;

protected:
    void layout() override;

private:
    // Something of the content, and the stretch of the content that it covers.
    struct Piece {
        DisplayObject* object;
        double top;
        double bottom;
    };

    void addPiece(const std::shared_ptr<DisplayObject>& object, Point position);
    void addCard(const Rect& card);
    double addGroup(const Group& group, double top);

    void onTouch(const TouchEvent& event);
    void follow(Point global);
    void letGo();
    void onWheel(const WheelEvent& event);
    void advance(double seconds);

    void showOffset();
    void placeIndicator();
    void showIndicator();
    void fadeIndicator();

    std::vector<Group> mGroups;
    std::shared_ptr<Container> mContent;
    std::vector<Piece> mPieces;
    std::shared_ptr<Quad> mIndicator;
    Timeline mIndicatorFade;
    Scroller mScroller;
    std::optional<Drag> mDrag;
    Connection mMotion;
    Connections mListeners;
};

}  // namespace tilvane::controls
