/*
 * Gives the views short calls for shared textures, text fields, pivots and screenshots, most of
 * them reached through the application's services.
 */
#include "shell/Common.h"

#include <algorithm>

#include "platform/device/Capabilities.h"
#include "platform/display/Display.h"
#include "shell/Assets.h"

namespace tilvane::Common {

const std::string& lang() {
    return Capabilities::i().language;
}

Texture getTexture(std::string_view name) {
    return Assets::i().mainAssets.getTexture(name);
}

std::shared_ptr<TextField> createTextField(double size, Color color, Font font, std::optional<TextEffect> outline) {
    return std::make_shared<TextField>(
        "", TextStyle{.font = font, .bold = true, .size = size, .color = color, .effect = outline});
}

void setPivot(DisplayObject& object, double anchorX, double anchorY) {
    const Rect bounds = object.localBounds();
    // A 70 by 35 object with anchors 1 and 0.5 gets the pivot (70, 17.5).
    object.setPivot({bounds.width * anchorX, bounds.height * anchorY});
}

Bitmap createScreenShot(DisplayObject& object) {
    Display& display = Display::i();
    const Stage& stage = display.stage();
    // A scene may keep hidden things below the screen, and they count in its bounds.
    const double bottom = std::min(object.globalBounds().bottom(), stage.stageHeight());
    // On a stage 480 high, an object ending at 300 gives a picture 300 high, and one ending at 900
    // gives 480.
    return display.capture(object, {0, 0, stage.stageWidth(), bottom});
}

}  // namespace tilvane::Common
