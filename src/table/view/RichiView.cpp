/*
 * Builds the stick from one image, whose width fixes the scale and whose height is 1.5 times its
 * natural proportion.
 */
#include "table/view/RichiView.h"

#include "platform/display/Image.h"
#include "shell/Common.h"
#include "shell/Config.h"

namespace tilvane {

RichiView::RichiView() {
    const auto stick = emplaceChild<Image>(Common::getTexture("richi"));
    Common::setPivot(*stick);
    stick->setWidth(2 * Config::HAI_WIDTH);
    stick->setScale(stick->scaleX(), 1.5 * stick->scaleX());
}

}  // namespace tilvane
