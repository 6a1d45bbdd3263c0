#pragma once

#include "base/Service.h"
#include "platform/display/Geometry.h"

namespace tilvane {

// Where the ad band goes. None still reserves it, at the bottom.
enum class AdLayout { None, Top, Bottom };

// Fits the design area, 320 units across in portrait and 480 in landscape, to the screen beside the ad band and the
// status bar. The application owns it, and the entry object has it fit again on every resize.
class MultipleScreenSizeHelper : public Service<MultipleScreenSizeHelper> {
public:
    // The screen's size is in pixels.
    void initScreenSize(double width, double height, AdLayout portraitLayout = AdLayout::None,
                        AdLayout landscapeLayout = AdLayout::None);

    static double dpToPixel(double dp);

    bool isPortrait() const { return mIsPortrait; }
    AdLayout getAdPosition() const { return mAdLayout; }

    // The app area's height over its width.
    double aspect() const { return mAppScreenRect.isEmpty() ? 0 : mAppScreenRect.height / mAppScreenRect.width; }

    // Pixels to a design unit.
    double contentScaleFactor() const { return mContentScaleFactor; }

    // The app area in design units.
    const Rect& appRect() const { return mAppRect; }

    // The app area and the ad band in pixels.
    const Rect& appScreenRect() const { return mAppScreenRect; }
    const Rect& adScreenRect() const { return mAdScreenRect; }

private:
    bool mIsPortrait = false;
    AdLayout mAdLayout = AdLayout::None;
    double mContentScaleFactor = 0;
    Rect mAppRect;
    Rect mAppScreenRect;
    Rect mAdScreenRect;
};

}  // namespace tilvane
