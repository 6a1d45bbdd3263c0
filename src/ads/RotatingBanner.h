#pragma once

namespace tilvane {

// The cross-promotion banner, as far as the AdMediation that owns it needs to know it.
// It is an interface because the banner itself belongs to a layer above.
class RotatingBanner {
public:
    virtual ~RotatingBanner() = default;

    virtual void pause() = 0;
    virtual void resume() = 0;

    // Moves the banner to where the ad band is now.
    virtual void updateAdPosition() = 0;
};

}  // namespace tilvane
