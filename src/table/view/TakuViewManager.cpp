/*
 * Runs the middle of the table from hand to hand: kyokuReset hides it and recalls the tiles, then
 * setKyokuData fills in the header, dora and count and shows them again. Positions are set last,
 * because the count is placed by the bounds of the dora.
 */
#include "table/view/TakuViewManager.h"

#include <algorithm>

#include "base/Format.h"
#include "base/GetText.h"
#include "shell/Common.h"

namespace tilvane {
namespace {

constexpr double FONT_SIZE = 10;
constexpr int FULL_WALL = 70;

}  // namespace

TakuViewManager::TakuViewManager(GameLayer& layer, std::function<void()> onPoolBuilt)
    : mLayer(layer),
      mKyokuText(Common::createTextField(FONT_SIZE)),
      mRestText(Common::createTextField(FONT_SIZE)),
      mDoraView(std::make_shared<DoraView>()),
      mPool(std::move(onPoolBuilt)) {
    mLayer.addChild(mKyokuText);
    mLayer.addChild(mRestText);
    mLayer.addChild(mDoraView);
    mDoraView->setScale(0.8);

    // Centred once, so that the words stand still while the number changes.
    setRestNum(FULL_WALL);
    Common::setPivot(*mRestText);
    // Also hides the count, which setRestNum has just made visible.
    kyokuReset();
}

void TakuViewManager::kyokuReset() {
    mDoraView->reset();
    mDoraView->setVisible(false);
    mKyokuText->setVisible(false);
    mRestText->setVisible(false);
    mPool.takeBackAll();
}

void TakuViewManager::setKyokuData(const TakuKyokuData& data) {
    mKyokuText->setText(data.kyokuStr);
    // Centred anew for each header, since its width changes with the text.
    Common::setPivot(*mKyokuText);
    mKyokuText->setVisible(true);
    setDoraData(data.doraData);
    setRestNum(data.restTsumoNum);
    recalcLayout();
}

void TakuViewManager::setRestNum(int count) {
    mRestText->setText(format(_("残り:{0}"), count));
    mRestText->setVisible(true);
}

void TakuViewManager::setDoraData(const DoraData& dora) {
    mDoraView->setDora(dora);
    mDoraView->setVisible(true);
}

void TakuViewManager::setUraDoraVisible() {
    mDoraView->setUraDoraVisible();
    recalcLayout();
}

void TakuViewManager::recalcLayout() {
    mKyokuText->setPosition(mLayer.at(0.5, 0.35));
    mDoraView->setPosition(mLayer.at(0.5, 0.40));

    // The count gives way to the ura dora when they are turned up.
    const Point rest = mLayer.at(0.5, 0.46);
    // The text is placed by its middle, so half its height is added. A dora bottom at 300, a
    // height of 20 and a gutter of 2 would give 308; the lower of this and the usual place is
    // used.
    const double belowDora = mDoraView->bounds().bottom() + mRestText->height() / 2 - TextField::GUTTER;
    mRestText->setPosition({rest.x, std::max(rest.y, belowDora)});
}

}  // namespace tilvane
