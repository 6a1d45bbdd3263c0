#pragma once

// What a finished hand and a finished match add to the human's statistics. A failed write does not stop play.
namespace tilvane {

struct Taku;

// After the hand's changes have been banked.
void updateKyokuScore(const Taku& taku);

// After the final points have been worked out.
void updateGameScore(const Taku& taku);

}  // namespace tilvane
