#pragma once

#include "evaluator/Mah.h"

namespace tilvane::evaluator {

// One of the four sets of a reading. Part of its YakuData.
struct MentsuData {
    Mah::Mentsu type = Mah::MENTSU_NON;
    int hai = Mah::HAI_NON;  // of a run, its lowest tile

    bool isAnshun() const { return type == Mah::MENTSU_ANSHUN; }
    bool isChi() const { return type == Mah::MENTSU_MINSHUN; }
    bool isAnko() const { return type == Mah::MENTSU_ANKO; }
    bool isPon() const { return type == Mah::MENTSU_MINKO; }
    bool isAnkan() const { return type == Mah::MENTSU_ANKAN; }
    bool isMinkan() const { return type == Mah::MENTSU_MINKAN; }
    bool isShuntsu() const { return isAnshun() || isChi(); }
};

}  // namespace tilvane::evaluator
