/*
 * Builds the tile views in timed steps and lends them out by kind. `mAllHais` keeps a share in
 * each view for good, while `mStockHais` holds those free to draw. The stock starts empty and only
 * `takeBackAll` fills it, so that has to run before the first draw.
 */
#include "table/view/HaiPool.h"

#include <algorithm>

#include "base/Clock.h"

namespace tilvane {
namespace {

constexpr int VIEWS_PER_STEP = 30;
constexpr double STEP_DELAY = 0.001;

}  // namespace

HaiPool::HaiPool(std::function<void()> onBuilt) : mOnBuilt(std::move(onBuilt)) {
    scheduleStep();
}

// With 136 tiles the steps end at 30, 60, 90, 120 and 136; the next one scheduled is the callback.
void HaiPool::scheduleStep() {
    mNextStep =
        Clock::i().after(STEP_DELAY, mAllHais.size() < HAI_NUM ? [this] { createHaiViewsAsyncChild(); } : mOnBuilt);
}

void HaiPool::createHaiViewsAsyncChild() {
    for (int i = 0; i < VIEWS_PER_STEP && mAllHais.size() < HAI_NUM; ++i) {
        mAllHais.push_back(std::make_shared<HaiView>(HAI[mAllHais.size() % HAI.size()]));
    }
    scheduleStep();
}

// With `remove` false the view stays listed, so asking again for that kind gives the same view.
HaiViewPtr HaiPool::getHaiView(TileCode hai, HaiViews* from, bool remove) {
    HaiViews& views = from ? *from : mStockHais;
    const auto found = std::ranges::find(views, hai, &HaiView::hai);
    if (found == views.end()) return nullptr;
    HaiViewPtr view = *found;
    if (remove) views.erase(found);
    return view;
}

HaiViews HaiPool::getHaiViews(std::span<const TileCode> hais, HaiViews* from, bool remove) {
    HaiViews views;
    for (const TileCode hai : hais) {
        if (auto view = getHaiView(hai, from, remove)) views.push_back(std::move(view));
    }
    return views;
}

void HaiPool::takeBackAll() {
    mStockHais = mAllHais;
    for (const auto& hai : mAllHais) {
        hai->removeFromParent();
        hai->setPosition({});
        hai->reset();
    }
}

}  // namespace tilvane
