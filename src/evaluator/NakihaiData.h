#pragma once

#include "evaluator/Mah.h"

namespace tilvane::evaluator {

// One meld of a hand. Part of its TehaiData.
struct NakihaiData {
    Mah::Naki type = Mah::NAKI_CHI;
    int hai = Mah::HAI_NON;  // of a chi, its lowest tile

    bool isChi() const { return type == Mah::NAKI_CHI; }
    bool isPon() const { return type == Mah::NAKI_PON; }
    bool isMinkan() const { return type == Mah::NAKI_MINKAN; }
    bool isAnkan() const { return type == Mah::NAKI_ANKAN; }

    bool IsValid() const {
        return isChi() ? Mah::is_shuntsu_start(hai) : (isPon() || isMinkan() || isAnkan()) && Mah::is_hai(hai);
    }
};

}  // namespace tilvane::evaluator
