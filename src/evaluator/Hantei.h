#pragma once

#include <optional>

#include "evaluator/Situation.h"
#include "evaluator/TehaiData.h"
#include "evaluator/YakuData.h"

// The judgement as a whole: reads a hand in every way, scores each reading and chooses the best.
// It keeps no state and does not allocate.
namespace tilvane::evaluator::Hantei {

// Nothing for a hand that is no winning form, or that has a code or a count out of range.
// A winning form without yaku is still a reading: its fan is its dora alone.
std::optional<YakuData> YakuHantei(const TehaiData& tehai, const Situation& situation);

}  // namespace tilvane::evaluator::Hantei
