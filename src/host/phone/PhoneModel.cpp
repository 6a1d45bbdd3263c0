/*
 * Describes the desktop as a phone and converts between pixels and points, taking every screen to
 * be 375 points across.
 */
#include "host/phone/PhoneModel.h"

#include "platform/display/Display.h"

namespace tilvane {
namespace {

constexpr double POINTS_ACROSS = 375;
constexpr double POINTS_PER_INCH = 163;

}  // namespace

DeviceDescription describePhone(PhoneModel model, DeviceDescription desktop, int screenWidth) {
    const bool isIPhone = model == PhoneModel::IPhone;
    desktop.os = isIPhone ? "iPhone OS 9.3.5 iPhone7,2" : "Linux";
    desktop.version = isIPhone ? "IOS" : "AND";
    desktop.manufacturer = isIPhone ? "iOS stand-in" : "Android stand-in";
    // 750 pixels across give 163 * 750 / 375 = 326 dots per inch.
    desktop.screenDpi = POINTS_PER_INCH * screenWidth / POINTS_ACROSS;
    return desktop;
}

double pixelsPerPoint() {
    // The stage is read at each call, so the scale follows a resized window; 750 pixels give 2.
    return screenRect().width / POINTS_ACROSS;
}

Rect screenRect() {
    const Stage& screen = Display::i().nativeStage();
    return {0, 0, screen.stageWidth(), screen.stageHeight()};
}

}  // namespace tilvane
