#pragma once

#include <functional>
#include <span>

#include "base/Connection.h"
#include "table/view/HaiView.h"

namespace tilvane {

// The 136 tile views that all seats draw from, so that none is made during play. The table centre owns it.
class HaiPool {
public:
    // Builds the views a few to a frame, then calls back.
    explicit HaiPool(std::function<void()> onBuilt);

    // Takes a view out of the stock; null when all four of the kind are out.
    HaiViewPtr getHaiView(TileCode hai);

    // Leaves out the tiles that the stock lacks.
    HaiViews getHaiViews(std::span<const TileCode> hais);

    // Takes every view off the table and back into the stock, as it was made.
    void takeBackAll();

private:
    void buildSome();

    std::function<void()> mOnBuilt;
    HaiViews mAllHais;
    HaiViews mStockHais;
    Connection mNextStep;
};

}  // namespace tilvane
