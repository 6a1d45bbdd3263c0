#pragma once

#include "Request.h"

// The "judge" request: one hand in the evaluator's codes, answered with its best reading.
namespace tilvane::driver {

Json answerJudge(const Json& hand);

}  // namespace tilvane::driver
