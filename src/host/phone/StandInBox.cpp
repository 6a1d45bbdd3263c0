/*
 * Draws a labelled rectangle on the native stage, above or below what is there. The caller gives a
 * function for its place instead of a fixed rectangle, and layOut asks it again whenever the
 * game's stage is resized. The view is on the stage for as long as the object lives.
 */
#include "host/phone/StandInBox.h"

#include <algorithm>
#include <cmath>

#include "host/phone/PhoneModel.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tilvane {
namespace {

// Lengths are in points.
constexpr double MARGIN = 16;
constexpr TextStyle TITLE_STYLE = {.font = Font::Bold, .size = 15, .color = 0xFFFFFF};
constexpr TextStyle DETAIL_STYLE = {.size = 11, .color = 0xC3CAD5};
constexpr Color EDGE_COLOR = 0x6B7686;

void addEdges(Container& view, double width, double height, double thickness) {
    // The edges lie inside the box, so they do not enlarge it.
    const Rect edges[] = {{0, 0, width, thickness},
                          {0, height - thickness, width, thickness},
                          {0, 0, thickness, height},
                          {width - thickness, 0, thickness, height}};
    for (const Rect& edge : edges) {
        view.emplaceChild<Quad>(edge.width, edge.height, EDGE_COLOR)->setPosition({edge.x, edge.y});
    }
}

std::shared_ptr<TextField> addLabel(Container& view, const std::string& text, const TextStyle& style, double boxWidth) {
    const double scale = pixelsPerPoint();
    auto label = view.emplaceChild<TextField>(text, style);
    // The wrap width is in points because the label is scaled up afterwards: a box of 640 pixels
    // at scale 2 gives 320 - 32 = 288. The lower bound keeps it positive in a very narrow box.
    label->setWrapWidth(std::max(boxWidth / scale - 2 * MARGIN, MARGIN));
    label->setScale(scale);
    label->setX((boxWidth - label->width()) / 2);
    return label;
}

}  // namespace

StandInBox::StandInBox(Depth depth, Look look, std::function<Rect()> place)
    : mLook(std::move(look)), mPlace(std::move(place)) {
    Stage& screen = Display::i().nativeStage();
    mView->setName(mLook.title);
    // An ad goes in at index 0, behind everything else on the native stage; other boxes go on top.
    screen.addChildAt(mView, depth == Depth::Ad ? 0 : screen.children().size());
    layOut();
    // The game's stage is fitted after the native one, and a native ad's place depends on it.
    mResizes = Display::i().stage().resized.connect([this] { layOut(); });
}

StandInBox::~StandInBox() {
    mView->removeFromParent();
}

void StandInBox::layOut() {
    const Rect place = mPlace();
    const double width = std::round(place.width);
    const double height = std::round(place.height);
    // Everything is built anew, so layOut can run any number of times.
    mView->removeChildren();
    mView->setPosition({std::round(place.x), std::round(place.y)});
    // Only the background takes the alpha; edges and labels stay opaque.
    mView->emplaceChild<Quad>(width, height, mLook.color)->setAlpha(mLook.alpha);
    // Half a point, rounded up so that an edge is at least one pixel: 1 at scale 2, and 2 at scale
    // 3.
    addEdges(*mView, width, height, std::ceil(pixelsPerPoint() / 2));

    const auto title = addLabel(*mView, mLook.title, TITLE_STYLE, width);
    const auto detail = addLabel(*mView, mLook.detail, DETAIL_STYLE, width);
    // Centres the two labels as one block. With a height of 100, a title of 30 and a detail of 22,
    // the title starts at 24 and the detail at 54.
    title->setY((height - title->height() - detail->height()) / 2);
    detail->setY(title->bounds().bottom());
}

}  // namespace tilvane
