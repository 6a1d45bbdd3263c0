/*
 * Turns a share of time into a share of the way. The ends are cut off first, because the elastic
 * formula gives slightly more than 1 at 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tilvane {

double applyEase(Ease ease, double ratio) {
    if (ratio <= 0) return 0;
    if (ratio >= 1) return 1;
    constexpr double ELASTIC_PERIOD = 0.3;
    switch (ease) {
        case Ease::QuadOut: return ratio * (2 - ratio);
        case Ease::ElasticOut:
            return 1 - std::exp2(-10 * ratio) * std::cos(2 * std::numbers::pi * ratio / ELASTIC_PERIOD);
        case Ease::Linear: break;
    }
    return ratio;
}

}  // namespace tilvane
