#pragma once

// Seats are counted from 0 inside the engine; move tokens, reply lines and views name them by player id, from 1.
namespace tilvane {

inline constexpr int SEAT_NUM = 4;

constexpr int playerIdOf(int seat) {
    return seat + 1;
}

constexpr int seatOf(int playerId) {
    return playerId - 1;
}

constexpr int seatAfter(int seat, int steps = 1) {
    return (seat + steps) % SEAT_NUM;
}

}  // namespace tilvane
