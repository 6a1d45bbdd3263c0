#pragma once

#include <array>
#include <string_view>

#include "engine/Seat.h"

namespace tilvane {

// Where one seat is, as another sees it, in turn order: oneself, then the next, the opposite and the previous seat.
enum class SeatPos { JiTya, ShimoTya, Toimen, KamiTya };

constexpr SeatPos relativePos(int fromId, int targetId) {
    return static_cast<SeatPos>((targetId - fromId + SEAT_NUM) % SEAT_NUM);
}

constexpr std::string_view getPosString(SeatPos pos) {
    constexpr std::array<std::string_view, SEAT_NUM> NAMES = {"自家", "下家", "対面", "上家"};
    return NAMES[static_cast<std::size_t>(pos)];
}

}  // namespace tilvane
