/*
 * Turns each seat's index into a place, scale and angle from one fixed table; the layer turns the
 * fractions into its own coordinates.
 */
#include "table/view/PlayerViewLayout.h"

#include <array>

#include "shell/Common.h"

namespace tilvane {
namespace {

struct SeatPlace {
    Point at;  // In fractions of the game area.
    double scale;
    double degrees;
};

// Bottom, right, top, left.
constexpr std::array<SeatPlace, SEAT_NUM> SEAT_PLACES = {{
    {{0.5, 0.8}, 1, 0},
    {{0.95, 0.42}, 0.7, -90},
    {{0.5, 0.12}, 0.7, 180},
    {{0.05, 0.42}, 0.7, 90},
}};

}  // namespace

void PlayerViewLayout::recalcLayout() const {
    if (mSeats.size() != SEAT_NUM && mSeats.size() != 2) return;
    for (std::size_t i = 0; i < mSeats.size(); ++i) {
        // Four seats use their index as it is. With two, 1 * 4 / 2 gives 2, so the second seat
        // takes the top place.
        const SeatPlace& place = SEAT_PLACES[i * SEAT_NUM / mSeats.size()];
        mSeats[i]->setPosition(mLayer.at(place.at.x, place.at.y));
        mSeats[i]->setScale(place.scale);
        mSeats[i]->setRotation(Common::toRadians(place.degrees));
    }
}

}  // namespace tilvane
