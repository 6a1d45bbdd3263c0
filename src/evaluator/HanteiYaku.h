#pragma once

#include "evaluator/Situation.h"
#include "evaluator/TehaiData.h"
#include "evaluator/YakuData.h"

// The second step of a judgement: which yaku one reading has.
// The order of award is the order in which the game record and the result popup list them.
namespace tilvane::evaluator::Hantei {

// Fills yaku_list, yakuman_num, yakuhai_num and has_pinfu of a reading of this hand, which must be valid.
void SearchAndAddYaku(YakuData& yaku, const TehaiData& tehai, const Situation& situation);

}  // namespace tilvane::evaluator::Hantei
