#pragma once

// The curves along which a tween moves.
// QuadOut slows towards its end; ElasticOut overshoots and swings back.
namespace tilvane {

enum class Ease { Linear, QuadOut, ElasticOut };

// How far a tween has come when that share of its time has passed; exactly 0 at 0 and 1 at 1.
double applyEase(Ease ease, double ratio);

}  // namespace tilvane
