#pragma once

#include <functional>
#include <memory>

#include "engine/record/InitKyokuData.h"
#include "platform/display/TextField.h"
#include "table/view/DoraView.h"
#include "table/view/GameLayer.h"
#include "table/view/HaiPool.h"

namespace tilvane {

// The centre of the table, with the hand's header, the dora and the count of tiles left, and the pool of tile views.
// The table scene owns it.
class TakuViewManager {
public:
    TakuViewManager(GameLayer& layer, std::function<void()> onPoolBuilt);

    // Hides the centre and takes every tile back from the seats.
    void kyokuReset();

    void setKyokuData(const TakuKyokuData& data);
    void setRestNum(int count);
    void setDoraData(const DoraData& dora);
    void setUraDoraVisible();
    void recalcLayout();

    HaiPool& pool() { return mPool; }
    const TextField& kyokuText() const { return *mKyokuText; }
    const TextField& restText() const { return *mRestText; }
    const DoraView& doraView() const { return *mDoraView; }

private:
    GameLayer& mLayer;
    std::shared_ptr<TextField> mKyokuText;
    std::shared_ptr<TextField> mRestText;
    std::shared_ptr<DoraView> mDoraView;
    HaiPool mPool;
};

}  // namespace tilvane
