#pragma once

#include "evaluator/FixedList.h"
#include "evaluator/Mah.h"

namespace tilvane::evaluator {

// One way to split the closed tiles and the winning tile into a pair and sets.
// A value that lives only inside one judgement.
struct AgariForm {
    int atama = Mah::HAI_NON;
    FixedList<int, Mah::MENTSU_MAX> kotsu;
    FixedList<int, Mah::MENTSU_MAX> shuntsu;  // by lowest tile

    int KotsuNum() const { return static_cast<int>(kotsu.size()); }
    int ShuntsuNum() const { return static_cast<int>(shuntsu.size()); }

    bool operator==(const AgariForm&) const = default;
};

}  // namespace tilvane::evaluator
