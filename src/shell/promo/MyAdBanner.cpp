/*
 * Runs a slide show in the ad band. The constructor loads a hidden picture for each readable
 * entry, shows the first and starts a timer that moves `mCurrentAdIdx` on. A press opens the store
 * of the slide at that index, so picture and link change together. Without slides neither the
 * press nor the timer is set up, and the band stays black.
 */
#include "shell/promo/MyAdBanner.h"

#include <algorithm>

#include "ads/AdMediation.h"
#include "ads/MyAdConfig.h"
#include "base/Clock.h"
#include "platform/device/Capabilities.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "shell/promo/CrossPromotion.h"
#include "shell/screen/MultipleScreenSizeHelper.h"

namespace tilvane {
namespace {

const Rect& adBand() {
    return MultipleScreenSizeHelper::i().adScreenRect();
}

// Where a network's banner would be, or else the largest 320 by 50 shape in the middle of the band.
Rect bannerRect() {
    if (const auto rect = AdMediation::i().getAdBridge().getAdScreenRect(BannerPosition::Bottom)) return *rect;
    const Rect& band = adBand();
    // The smaller ratio makes the shape fit both ways. A band of 640 by 75 gives min(1.5, 2) =
    // 1.5, so a banner of 480 by 75 that starts at x = 80.
    const double scale = std::min(band.height / 50, band.width / 320);
    return {(band.width - 320 * scale) / 2, band.y, 320 * scale, 50 * scale};
}

std::filesystem::path pictureFile(const MyAd& ad) {
    std::filesystem::path file = Capabilities::i().assetDir / ad.imageUrl;
    // Turns `name.png` into `name_ja.png` in the same directory.
    if (Capabilities::i().language == "ja") file.replace_filename(file.stem() += "_ja.png");
    return file;
}

}  // namespace

MyAdBanner::MyAdBanner() : mAdSprite(Display::i().nativeStage().emplaceChild<Container>()) {
    mAdSprite->setY(adBand().y);
    mAdSprite->emplaceChild<Quad>(adBand().width, adBand().height, 0x000000);
    const Rect adRect = bannerRect();
    for (const MyAd& ad : MyAdConfig::i().getMyAdList()) addSlide(ad, adRect);
    if (!mSlides.empty()) start();
}

MyAdBanner::~MyAdBanner() {
    // The native stage shares ownership of the sprite, so it would stay on display if it were not
    // removed here.
    mAdSprite->removeFromParent();
}

void MyAdBanner::pause() {
    mRotationTimer.cancel();
}

void MyAdBanner::resume() {
    // An active timer is left alone, so repeated calls neither start a second one nor restart the
    // interval.
    if (mSlides.empty() || mRotationTimer.isActive()) return;
    mRotationTimer = Clock::i().every(ROTATION_SECONDS, [this] { rotate(); });
}

void MyAdBanner::updateAdPosition() {
    mAdSprite->setY(adBand().y);
}

void MyAdBanner::addSlide(const MyAd& ad, const Rect& adRect) {
    const Texture texture = Texture::fromFile(pictureFile(ad));
    if (!texture) return;
    const auto picture = mAdSprite->emplaceChild<Image>(texture);
    // Scaled by width alone, which keeps the picture's proportions: a texture 640 wide in a
    // rectangle of 320 gets 0.5.
    picture->setScale(adRect.width / texture.width());
    picture->setX(adRect.x);
    picture->setVisible(false);
    // The slide points at the list's own entry, so that entry must stay in place as long as the
    // banner lives.
    mSlides.push_back({&ad, picture});
}

void MyAdBanner::start() {
    mPress = mAdSprite->touched.connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) CrossPromotion::openStore(*mSlides[mCurrentAdIdx].ad);
    });
    mSlides.front().picture->setVisible(true);
    MyAdBanner::resume();
}

void MyAdBanner::rotate() {
    mSlides[mCurrentAdIdx].picture->setVisible(false);
    // Wraps to the first slide after the last. With a single slide the index stays 0 and the same
    // picture is shown again.
    mCurrentAdIdx = (mCurrentAdIdx + 1) % mSlides.size();
    mSlides[mCurrentAdIdx].picture->setVisible(true);
}

}  // namespace tilvane
