/*
 * Produces a repeatable number sequence: each result is also the state from which the next one is
 * computed.
 */
#include "engine/sim/Rand.h"

#include <cstdlib>

namespace tilvane {
namespace {

constexpr std::int32_t MIX_CONSTANT = 0x65AC9365;
constexpr std::int32_t LAST_CONSTANT = 0x0CB5926C;

constexpr std::int32_t mix(std::int32_t x) {
    return x ^ (MIX_CONSTANT << (x & 3));
}

constexpr std::int32_t spread(std::int32_t x) {
    return x ^ (x >> 4) ^ (x << 3) ^ (x << 4);
}

constexpr std::int32_t shift(std::int32_t x) {
    return spread(x) ^ (x >> 3);
}

}  // namespace

std::int32_t Rand::rand() {
    mLast = spread(mix(shift(mix(shift(mix(mLast)))))) ^ LAST_CONSTANT;
    return mLast;
}

int Rand::index(int count) {
    // The remainder can be negative: -7 with a count of 4 gives -3, hence 3. The count must not be
    // zero.
    return std::abs(rand() % count);
}

}  // namespace tilvane
