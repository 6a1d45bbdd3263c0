#pragma once

#include <memory>
#include <vector>

#include "table/view/GameLayer.h"
#include "table/view/PlayerView.h"

namespace tilvane {

// Places, scales and turns the seats: four around the table from the bottom on in turn order, two face to face.
// The seat manager owns it, and the list of seats that it reads.
class PlayerViewLayout {
public:
    using Seats = std::vector<std::shared_ptr<PlayerView>>;

    PlayerViewLayout(const GameLayer& layer, const Seats& seats) : mLayer(layer), mSeats(seats) {}

    // Places no other number of seats.
    void recalcLayout() const;

private:
    const GameLayer& mLayer;
    const Seats& mSeats;
};

}  // namespace tilvane
