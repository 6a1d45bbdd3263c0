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

    // The first view of that kind in `from`, or else in the stock; null when there is none.
    HaiViewPtr getHaiView(TileCode hai, HaiViews* from = nullptr, bool remove = true);

    // Leaves out the tiles that are lacking.
    HaiViews getHaiViews(std::span<const TileCode> hais, HaiViews* from = nullptr, bool remove = true);

    // Takes every view off the table and back into the stock, as it was made.
    void takeBackAll();

private:
    void scheduleStep();
    void createHaiViewsAsyncChild();

    std::function<void()> mOnBuilt;
    HaiViews mAllHais;
    HaiViews mStockHais;
    Connection mNextStep;
};

}  // namespace tilvane
