#pragma once

#include "platform/display/DisplayObject.h"

namespace tilvane {

// One move of a tile view: where it starts and where it ends, in the coordinates of the view's parent.
struct HaiAnimationParam {
    struct Pose {
        Point position;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
    };

    // From where the tile stands to the point, neither turning nor growing.
    static HaiAnimationParam to(const DisplayObject& hai, Point point) {
        const Pose from = {hai.position(), hai.scaleX(), hai.scaleY(), hai.rotation()};
        return {from, {point, from.scaleX, from.scaleY, from.rotation}};
    }

    Pose start;
    Pose end;
};

}  // namespace tilvane
