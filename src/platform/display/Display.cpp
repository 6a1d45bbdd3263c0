/*
 * Feeds input to two stacked stages and turns both into one list of strokes for each frame. Input
 * tries the native stage first and then the game's, while painting goes the other way round, so
 * what lies on top is also hit first. A touch is tied at Began to its target and the target's
 * ancestors, held by weak links, and later phases follow those links instead of testing for a hit
 * again. The last frame shown is kept, so that an equal one need not be shown.
 */
#include "platform/display/Display.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "platform/display/Painter.h"

namespace tilvane {
namespace {

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

// In screenfuls: the felt, and the tiles and texts of the last few hands. A larger cache would save next to no time,
// and would still be filling after hundreds of hands.
constexpr double CACHED_SCREENS = 2.5;

// The target comes first, its topmost ancestor last; null gives an empty chain. The strong
// references keep every object alive even if a listener removes it from the tree.
Objects withAncestors(DisplayObject* object) {
    Objects chain;
    for (; object; object = object->parent()) chain.push_back(object->shared_from_this());
    return chain;
}

template <class Event>
void bubble(const Objects& chain, Signal<Event&> DisplayObject::*signal, Event event) {
    // One copy of the event serves the whole chain, so a stop set at one object is still set when
    // its ancestors' turn comes.
    for (const auto& object : chain) ((*object).*signal).emitUntil([&event] { return event.isStopped; }, event);
}

}  // namespace

Display::Display()
    : mPictures(std::make_unique<PictureCache>()),
      mStage(std::make_shared<Stage>()),
      mNativeStage(std::make_shared<Stage>()) {}

Display::~Display() {
    // The objects go first, while their destructors still find the whole display.
    mNativeStage->removeChildren();
    mStage->removeChildren();
}

void Display::resize(int width, int height) {
    forgetPictures();
    // A size of 0 by 0 becomes 1 by 1, so the viewport is never empty.
    const Rect screen{0, 0, std::max<double>(width, 1), std::max<double>(height, 1)};
    mNativeStage->setViewport(screen, screen.width, screen.height);
}

DisplayObject* Display::objectAt(Point pixel) {
    // On a tiny screen the game's stage can reach past the edge, where no overlay could cover it.
    if (!mNativeStage->viewport().contains(pixel)) return nullptr;
    for (Stage* stage : {mNativeStage.get(), mStage.get()}) {
        if (!stage->viewport().contains(pixel)) continue;
        if (DisplayObject* hit = stage->hitTest(stage->fromPixels(pixel))) return hit;
    }
    // Where no object is hit, the game's stage itself is the target within its viewport. The
    // native stage has no such fallback here, so it does not block the game.
    return mStage->isTouchable() && mStage->viewport().contains(pixel) ? mStage.get() : nullptr;
}

void Display::touch(TouchPhase phase, Point pixel) {
    // This runs before the new pixel is stored, so Cancelled carries the last known place. After a
    // lost target the chain is empty, and nobody hears the rest of the touch until the next Began.
    if (phase == TouchPhase::Began || isTouchTargetLost()) cancelTouch();
    mTouchPixel = pixel;
    if (phase == TouchPhase::Began) {
        const Objects chain = withAncestors(objectAt(pixel));
        mTouchChain.assign(chain.begin(), chain.end());
        if (!chain.empty()) mTouchStage = chain.front()->stage();
    }
    const bool isLast = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // Either way the dispatch gets a chain of its own, so a listener may claim or cancel the touch
    // meanwhile. On the last phase the member is already empty, and a cancelTouch from a listener
    // sends nothing twice.
    dispatchTouch(isLast ? std::exchange(mTouchChain, {}) : mTouchChain, phase);
}

void Display::cancelTouch() {
    dispatchTouch(std::exchange(mTouchChain, {}), TouchPhase::Cancelled);
}

void Display::claimTouch(DisplayObject& owner) {
    const auto place = std::ranges::find(mTouchChain, &owner, [](const auto& link) { return link.lock().get(); });
    if (place == mTouchChain.end()) return;
    const Chain below(mTouchChain.begin(), place);
    // The chain is cut before anyone hears of it. With tile, row, list and stage, a claim by the
    // list leaves list and stage, then sends Cancelled to tile and row. The list is now the target
    // of the phases to come.
    mTouchChain.erase(mTouchChain.begin(), place);
    dispatchTouch(below, TouchPhase::Cancelled);
}

bool Display::isTouchTargetLost() const {
    if (mTouchChain.empty()) return false;
    const auto target = mTouchChain.front().lock();
    // A target taken off its stage answers null or another stage here. One untouchable ancestor is
    // enough to lose the touch, as it would be for a new hit.
    return !target || target->stage() != mTouchStage ||
           !std::ranges::all_of(withAncestors(target.get()), &DisplayObject::isTouchable);
}

void Display::dispatchTouch(const Chain& chain, TouchPhase phase) const {
    Objects alive;
    // All links are locked before the first listener runs. Objects that have died are skipped, and
    // the nearest survivor becomes the event's target.
    for (const auto& link : chain) {
        if (auto object = link.lock()) alive.push_back(std::move(object));
    }
    if (alive.empty()) return;
    bubble(alive, &DisplayObject::touched, TouchEvent{{*alive.front(), mTouchStage->fromPixels(mTouchPixel)}, phase});
}

void Display::wheel(Point pixel, double steps) {
    DisplayObject* target = objectAt(pixel);
    if (!target) return;
    bubble(withAncestors(target), &DisplayObject::wheeled,
           WheelEvent{{*target, target->stage()->fromPixels(pixel)}, steps});
}

bool Display::wantsHandCursor(Point pixel) {
    return std::ranges::any_of(withAncestors(objectAt(pixel)), &DisplayObject::showsHandCursor);
}

// The event is a copy, so the caller never sees Escape rewritten as the back key.
bool Display::pressKey(KeyEvent event) {
    mNativeStage->keyDown.emit(event);
    if (event.isDefaultPrevented) return true;
    if (event.keyCode == key::ESCAPE) event.keyCode = key::BACK;
    mStage->keyDown.emit(event);
    return event.isDefaultPrevented;
}

void Display::draw() {
    show(paintFrame());
}

void Display::drawIfChanged() {
    // The frame is painted either way; equality saves only the showing. With no last frame the two
    // always differ.
    if (auto frame = paintFrame(); frame != mShown) show(std::move(frame));
}

std::vector<Renderer::Stroke> Display::paintFrame() {
    // Comes before anything is read for the frame, so what listeners move now is painted at its
    // new place.
    aboutToDraw.emit();
    const Rect& screen = mNativeStage->viewport();
    std::vector<Renderer::Stroke> frame;
    mPictures->beginFrame(Clock::i().now());
    for (Stage* stage : {mStage.get(), mNativeStage.get()}) {
        Painter(*mPictures, stage->pixelTransform(), stage->viewport().intersection(screen), frame).paint(*stage);
    }
    // A screen of 1000 by 800 gives a limit of 2.5 * 1000 * 800 = 2,000,000 pixels.
    mPictures->endFrame(std::llround(CACHED_SCREENS * screen.width * screen.height));
    return frame;
}

void Display::show(std::vector<Renderer::Stroke> frame) {
    Renderer::i().show(static_cast<int>(mNativeStage->stageWidth()), static_cast<int>(mNativeStage->stageHeight()),
                       frame);
    mShown = std::move(frame);
}

void Display::forgetPictures() {
    mPictures->clear();
    // The strokes of the last frame share ownership of its pictures, so they have to go as well.
    mShown.reset();
}

Bitmap Display::capture(DisplayObject& object, const Rect& area) {
    const double scale = mStage->contentScale();
    const Rect pixels{0, 0, std::round(area.width * scale), std::round(area.height * scale)};
    if (pixels.isEmpty()) return {};
    // The painter applies the object's own transform itself, so this is the parent's space.
    // Without a parent the inverse cancels that transform, since a topmost object's own units are
    // the global ones.
    const Matrix toGlobal = object.parent() ? object.parent()->globalTransform() : object.transform().inverse();
    // Moves the area's corner to pixel (0, 0): at scale 2 an area from (10, 20) maps that point to
    // 2 * 10 - 20 = 0 and 2 * 20 - 40 = 0.
    const Matrix toPixels = toGlobal.then({scale, 0, 0, scale, -area.x * scale, -area.y * scale});
    std::vector<Renderer::Stroke> strokes;
    Painter(*mPictures, toPixels, pixels, strokes).paint(object);
    return Renderer::i().record(static_cast<int>(pixels.width), static_cast<int>(pixels.height), strokes);
}

}  // namespace tilvane
