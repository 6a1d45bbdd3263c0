#pragma once

#include <cstdint>

#include "base/Service.h"

namespace tilvane {

// The seeded generator behind the seat order and the wall; EngineServices owns it.
// A saved match stores only its seed, so the sequence must never change.
class Rand : public Service<Rand> {
public:
    void srand(std::int32_t seed) { mLast = seed; }
    std::int32_t rand();

    // 0 to count - 1.
    int index(int count);

private:
    std::int32_t mLast = 123456789;
};

}  // namespace tilvane
