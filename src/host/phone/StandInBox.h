#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Container.h"

namespace tilvane {

// A plain labelled box on the native stage, where a phone would show a view of its own. It takes the touches that
// land on it and follows the screen's size. It is on screen for as long as its owner keeps it.
class StandInBox {
public:
    // Ads lie under whatever else is on the native stage, sheets over it.
    enum class Depth { Ad, Sheet };

    struct Look {
        std::string title;
        std::string detail;
        Color color = 0x2B313A;
        double alpha = 1;
    };

    // `place` gives the box's rectangle in screen pixels.
    StandInBox(Depth depth, Look look, std::function<Rect()> place);
    StandInBox(const StandInBox&) = delete;
    StandInBox& operator=(const StandInBox&) = delete;
    ~StandInBox();

    // Named after the title.
    Container& view() const { return *mView; }

private:
    void layOut();

    Look mLook;
    std::function<Rect()> mPlace;
    std::shared_ptr<Container> mView = std::make_shared<Container>();
    Connection mResizes;
};

}  // namespace tilvane
