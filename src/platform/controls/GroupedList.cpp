/*
 * Lays groups of rows out as cards in one tall container and moves that container under a clip to
 * scroll. Touches and the wheel feed the scroller, which holds the offset; showOffset then carries
 * the offset over to the container, the pieces' visibility and the indicator. After a release the
 * frame clock drives the scroller until it rests. Whatever changes the offset must call
 * showOffset, or the picture stays behind.
 */
#include "platform/controls/GroupedList.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Theme.h"
#include "platform/display/Display.h"
#include "platform/tween/FrameClock.h"

namespace tilvane::controls {
namespace {

constexpr double GROUP_GAP = 12;
constexpr double HEADER_GAP = 3;
constexpr double SEPARATOR_HEIGHT = 1;
constexpr double WHEEL_STEP = theme::TOUCH_TARGET;

constexpr double INDICATOR_WIDTH = 3;
constexpr double INDICATOR_INSET = 3.5;
constexpr double INDICATOR_MIN_LENGTH = 24;
constexpr double INDICATOR_ALPHA = 0.4;
constexpr double INDICATOR_LINGER_SECONDS = 0.6;
constexpr double INDICATOR_FADE_SECONDS = 0.3;

}  // namespace

GroupedList::GroupedList() : mContent(emplaceChild<Container>()), mIndicator(emplaceChild<Quad>(0, 0, theme::SHADOW)) {
    mIndicator->setCornerRadius(INDICATOR_WIDTH / 2);
    // It lies in front of the rows and would otherwise take touches meant for them.
    mIndicator->setTouchable(false);
    mListeners += touched.connect([this](TouchEvent& event) { onTouch(event); });
    mListeners += wheeled.connect([this](WheelEvent& event) { onWheel(event); });
}

void GroupedList::setData(std::vector<Group> groups) {
    mGroups = std::move(groups);
    // Called directly, since setSize skips layout while the size stays the same.
    layout();
}

void GroupedList::layout() {
    setClipRect(area());
    // The pieces hold plain pointers to the content's children, so both lists are emptied
    // together.
    mPieces.clear();
    mContent->removeChildren();
    if (area().isEmpty()) return;

    double top = GROUP_GAP;
    for (const Group& group : mGroups) top = addGroup(group, top) + GROUP_GAP;
    // Content 900 high in a list 600 high can scroll by 300. The value is negative when everything
    // fits.
    mScroller.setMaxOffset(top - area().height);
    showOffset();
    // A glimpse of the indicator tells that there is more to see.
    showIndicator();
    fadeIndicator();
}

void GroupedList::addPiece(const std::shared_ptr<DisplayObject>& object, Point position) {
    object->setPosition(position);
    mContent->addChild(object);
    // The extent is noted once for showOffset, so an object needs its final size before it is
    // added.
    mPieces.push_back({object.get(), position.y, position.y + object->height()});
}

// Two rounded ends and a plain middle: a rounded quad is a picture, and a card may be many screens long.
void GroupedList::addCard(const Rect& card) {
    const double radius = theme::CARD_RADIUS;
    for (const double top : {card.y, card.bottom() - 2 * radius}) {
        const auto end = std::make_shared<Quad>(card.width, 2 * radius, theme::CARD);
        end->setCornerRadius(radius);
        addPiece(end, {card.x, top});
    }
    // The middle covers the inward corners of both ends. With a radius of 10, a card from 0 to 100
    // has ends at 0 to 20 and 80 to 100, and a middle from 10 to 90.
    addPiece(std::make_shared<Quad>(card.width, card.height - 2 * radius, theme::CARD), {card.x, card.y + radius});
}

// Answers where the group ends.
double GroupedList::addGroup(const Group& group, double top) {
    const double width = area().width - 2 * theme::MARGIN;
    const double textLeft = theme::MARGIN + theme::PADDING;
    if (!group.header.empty()) {
        const auto header = std::make_shared<TextField>(group.header, theme::GROUP_HEADER);
        header->setWrapWidth(width - 2 * theme::PADDING);
        addPiece(header, {textLeft, top});
        top += std::ceil(header->height()) + HEADER_GAP;
    }

    // The rows are measured in a pass of their own, because the card needs their total height and
    // must be added before them to lie behind.
    double height = 0;
    for (const auto& row : group.rows) {
        row->fitWidth(width);
        height += row->height();
    }
    if (!group.rows.empty()) addCard({theme::MARGIN, top, width, height});

    for (const auto& row : group.rows) {
        // The line lies on the top edge of its row and adds no height, so the sum above still
        // holds. It starts level with the text and runs to the card's right edge.
        if (row != group.rows.front()) {
            const double left = textLeft + TextField::GUTTER;
            addPiece(std::make_shared<Quad>(theme::MARGIN + width - left, SEPARATOR_HEIGHT, theme::SEPARATOR),
                     {left, top});
        }
        addPiece(row, {theme::MARGIN, top});
        top += row->height();
    }
    return top;
}

DisplayObject* GroupedList::hitTest(Point local) {
    if (!isVisible() || !isTouchable() || !area().contains(local)) return nullptr;
    // A finger that stops a rushing list must not work whatever happened to pass under it.
    DisplayObject* const child = mScroller.isRushing() ? nullptr : Control::hitTest(local);
    // Answering with the list itself lets a drag or the wheel work over the gaps between cards
    // too.
    return child ? child : this;
}

void GroupedList::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        mDrag.emplace(event.global);
        // A touch stops the list where it is, but the rows follow only once the drag proves
        // vertical.
        mMotion.cancel();
        mScroller.grab(event.global.y, FrameClock::i().now());
    } else if (event.phase == TouchPhase::Moved) {
        follow(event.global);
    } else if (mDrag) {
        letGo();
    }
}

void GroupedList::follow(Point global) {
    if (!mDrag) return;
    const bool wasScrolling = mDrag->axis() == Drag::Axis::Vertical;
    mDrag->moveTo(global);
    // A tap or a sideways drag leaves the rows alone.
    if (mDrag->axis() != Drag::Axis::Vertical) return;

    if (!wasScrolling) {
        // Held from the edge of the slop, the rows start without a jump.
        const double originY = mDrag->origin().y;
        // From an origin of 100, a finger first seen at 108 grabs at 106, so the rows move by 2
        // and not by 8.
        mScroller.grab(originY + std::copysign(Drag::SLOP, global.y - originY), FrameClock::i().now());
        showIndicator();
        Display::i().claimTouch(*this);
    }
    mScroller.dragTo(global.y, FrameClock::i().now());
    showOffset();
}

void GroupedList::letGo() {
    mDrag.reset();
    mScroller.release(FrameClock::i().now());
    if (mScroller.isAtRest()) {
        fadeIndicator();
    } else {
        // The scroller still has way to go, by its own speed or back from a stretch, so each frame
        // moves it on until advance finds it at rest.
        mMotion = FrameClock::i().advanced.connect([this](double seconds) { advance(seconds); });
    }
}

void GroupedList::onWheel(const WheelEvent& event) {
    // A finger on the list outranks the wheel.
    if (mDrag) return;
    mMotion.cancel();
    // Positive steps lead towards the top, each by the height of one touch target.
    mScroller.jumpTo(mScroller.offset() - event.steps * WHEEL_STEP);
    showOffset();
    showIndicator();
    fadeIndicator();
}

void GroupedList::advance(double seconds) {
    mScroller.advance(seconds);
    showOffset();
    if (!mScroller.isAtRest()) return;
    mMotion.cancel();
    fadeIndicator();
}

void GroupedList::showOffset() {
    const double top = mScroller.offset();
    const double bottom = top + area().height;
    // By whole pixels, or texts and the shapes around them would round differently and tremble.
    const double scale = stage() ? stage()->contentScale() : 1;
    // At a scale of 2, an offset of 10.3 is 20.6 pixels, which rounds to 21 and puts the content
    // at -10.5.
    mContent->setY(-std::round(top * scale) / scale);
    // Pieces out of sight are hidden but stay in place, so scrolling never has to build rows
    // again.
    for (const Piece& piece : mPieces) piece.object->setVisible(piece.bottom > top && piece.top < bottom);
    placeIndicator();
}

// Its length is the share of the content in sight, and it is squeezed while the list is stretched.
void GroupedList::placeIndicator() {
    const double range = mScroller.maxOffset();
    mIndicator->setVisible(range > 0);
    // Leaving here also keeps the division by the range below from meeting zero.
    if (range <= 0) return;
    const double rail = area().height - 2 * INDICATOR_INSET;
    const double inSight = rail * area().height / (area().height + range);
    const double length = std::max(INDICATOR_MIN_LENGTH, inSight - std::abs(mScroller.overscroll()));
    // Clamped, so that a stretched list leaves the indicator at the end of its rail. In a list 607
    // high with a range of 607, the rail is 600 and the length 300; halfway down, the indicator
    // starts at 3.5 + 150.
    const double share = std::clamp(mScroller.offset() / range, 0.0, 1.0);
    mIndicator->setSize(INDICATOR_WIDTH, length);
    mIndicator->setPosition(
        {area().width - INDICATOR_INSET - INDICATOR_WIDTH, INDICATOR_INSET + share * (rail - length)});
}

void GroupedList::showIndicator() {
    // A fade still under way would go on lowering the alpha set here.
    mIndicatorFade.clear();
    mIndicator->setAlpha(INDICATOR_ALPHA);
}

void GroupedList::fadeIndicator() {
    // Starting over makes the wait count from the latest movement, however often the wheel turns.
    mIndicatorFade.clear();
    mIndicatorFade.wait(INDICATOR_LINGER_SECONDS).to(*mIndicator, INDICATOR_FADE_SECONDS, {.alpha = 0}).play();
}

}  // namespace tilvane::controls
