#pragma once

namespace tilvane {

enum class Ease { Linear, QuadOut, ElasticOut };

// How far a tween has come when that share of its time has passed; exactly 0 at 0 and 1 at 1.
double applyEase(Ease ease, double ratio);

}  // namespace tilvane
