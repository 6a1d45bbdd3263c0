#pragma once

#include <memory>
#include <vector>

#include "ads/MyAd.h"
#include "ads/RotatingBanner.h"
#include "platform/display/Container.h"

namespace tilvane {

// Fills the ad band with the banners of the maker's other apps, one after another, on the native stage. An entry whose
// picture cannot be read is left out. The AdMediation owns it.
class MyAdBanner : public RotatingBanner {
public:
    static constexpr double ROTATION_SECONDS = 15;

    // Shows the first banner at once.
    MyAdBanner();
    MyAdBanner(const MyAdBanner&) = delete;
    MyAdBanner& operator=(const MyAdBanner&) = delete;
    ~MyAdBanner() override;

    void pause() override;
    void resume() override;
    void updateAdPosition() override;

private:
    struct Slide {
        const MyAd* ad;
        std::shared_ptr<DisplayObject> picture;
    };

    void addSlide(const MyAd& ad, const Rect& adRect);
    void start();
    void rotate();

    std::shared_ptr<Container> mAdSprite;
    std::vector<Slide> mSlides;
    std::size_t mCurrentAdIdx = 0;
    Connection mPress;
    Connection mRotationTimer;
};

}  // namespace tilvane
