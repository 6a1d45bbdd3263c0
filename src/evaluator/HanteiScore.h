#pragma once

#include <span>

#include "evaluator/TehaiData.h"
#include "evaluator/YakuData.h"

// The last step of a judgement: a reading's han, fu and value, and the hand's dora.
// Pure functions on a reading whose yaku are known.
namespace tilvane::evaluator::Hantei {

// Fills fan_list and fan, without dora.
void SumYakuFan(YakuData& yaku);

// Fills fu and its three parts.
void CalcFu(YakuData& yaku, int bakaze);

int CalcScoreFromYakuData(const YakuData& yaku);

int CountDora(const TehaiData& tehai, std::span<const int> doraIndicators);

}  // namespace tilvane::evaluator::Hantei
