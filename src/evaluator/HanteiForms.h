#pragma once

#include <optional>

#include "evaluator/AgariForm.h"
#include "evaluator/FixedList.h"
#include "evaluator/Mah.h"
#include "evaluator/TehaiData.h"
#include "evaluator/YakuData.h"

// The first step of a judgement: the ways in which a hand can be read, and the waits of each.
// Pure functions. They look at shapes only and know nothing of yaku or value.
namespace tilvane::evaluator::Hantei {

// Two scans for each of the at most seven kinds that fourteen tiles can hold twice.
using AgariList = FixedList<AgariForm, 14>;
using MachiList = FixedList<Mah::Machi, Mah::MACHI_TANKI>;

bool CheckKokushi(const TehaiData& tehai);
bool CheckChitoitsu(const TehaiData& tehai);
bool FastCheckNormalForm_KotsuMain(const TehaiData& tehai);
bool FastCheckNormalForm_ShuntsuMain(const TehaiData& tehai);
bool FastCheckAgariForm(const TehaiData& tehai);

// The reading as thirteen orphans, or as seven pairs, already holding that yaku.
std::optional<YakuData> KokushiHanteiRoutine(const TehaiData& tehai);
std::optional<YakuData> ChitoiHanteiRoutine(const TehaiData& tehai);

// The splits into a pair and sets, each once: those that take triplets first, by pair, then those that take runs first.
// The order decides between readings of equal worth.
AgariList MakeAgariList(const TehaiData& tehai);

// The waits that the winning tile can have completed in this form, each once, in ascending order.
MachiList MakeMachiList(const AgariForm& form, int agariHai);

// A greedy estimate of how many tiles the hand, without its winning tile, is from tenpai.
int CalcShantenValue(const TehaiData& tehai);

}  // namespace tilvane::evaluator::Hantei
