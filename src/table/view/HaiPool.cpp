#include "table/view/HaiPool.h"

#include <algorithm>

#include "base/Clock.h"

namespace tilvane {
namespace {

constexpr int VIEWS_PER_STEP = 30;
constexpr double STEP_DELAY = 0.001;

}  // namespace

HaiPool::HaiPool(std::function<void()> onBuilt) : mOnBuilt(std::move(onBuilt)) {
    mNextStep = Clock::i().after(STEP_DELAY, [this] { buildSome(); });
}

void HaiPool::buildSome() {
    for (int i = 0; i < VIEWS_PER_STEP && mAllHais.size() < HAI_NUM; ++i) {
        mAllHais.push_back(std::make_shared<HaiView>(HAI[mAllHais.size() % HAI.size()]));
    }
    if (mAllHais.size() < HAI_NUM) {
        mNextStep = Clock::i().after(STEP_DELAY, [this] { buildSome(); });
    } else {
        mNextStep = Clock::i().after(STEP_DELAY, mOnBuilt);
    }
}

HaiViewPtr HaiPool::getHaiView(TileCode hai) {
    const auto found = std::ranges::find(mStockHais, hai, &HaiView::hai);
    if (found == mStockHais.end()) return nullptr;
    HaiViewPtr view = *found;
    mStockHais.erase(found);
    return view;
}

HaiViews HaiPool::getHaiViews(std::span<const TileCode> hais) {
    HaiViews views;
    for (const TileCode hai : hais) {
        if (auto view = getHaiView(hai)) views.push_back(std::move(view));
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
