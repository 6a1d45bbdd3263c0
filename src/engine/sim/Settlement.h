#pragma once

#include "engine/AgariType.h"

// The end of a hand in points. Each of these sets the table's result and the seats' hand changes; MatchSim banks them.
namespace tilvane {

struct Taku;

// A declared win; one that is not valid is settled as a false win.
void agari(Taku& taku, int index, bool isRon);

// The offender pays a mangan. Sticks and the repeat counter play no part.
void chonbo(Taku& taku, int index, AgariType chonboType);

void ryukyoku(Taku& taku);

}  // namespace tilvane
