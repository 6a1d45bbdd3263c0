/*
 * A button whose every click makes a new callout with the help text and opens it on the icon; hit
 * testing uses a touch area derived from the icon's bounds.
 */
#include "screens/HelpIcon.h"

#include "platform/controls/Callout.h"
#include "platform/controls/Layout.h"
#include "shell/Common.h"

namespace tilvane {
namespace {

constexpr double SCALE = 0.8;

}  // namespace

HelpIcon::HelpIcon(std::string help) : ButtonCustom(Common::getTexture("question")) {
    setScale(SCALE);
    setDownDark(true);
    onClick([this, help = std::move(help)] { std::make_shared<controls::Callout>(help)->open(*this); });
}

DisplayObject* HelpIcon::hitTest(Point local) {
    return controls::touchTarget(bounds()).contains(transform().apply(local)) ? this : nullptr;
}

}  // namespace tilvane
