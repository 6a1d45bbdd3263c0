/*
 * Divides the screen among status bar, ad band and app area in pixels, then expresses the app area
 * in design units. `initScreenSize` must run before a scene is built, because the scene's layout
 * reads `appRect`.
 */
#include "shell/screen/MultipleScreenSizeHelper.h"

#include <algorithm>

#include "ads/AdMediation.h"
#include "base/DebugOutput.h"
#include "shell/screen/DeviceInfo.h"

namespace tilvane {
namespace {

constexpr double PORTRAIT_WIDTH = 320;
constexpr double LANDSCAPE_WIDTH = 480;
constexpr double BANNER_DP = 50;
constexpr double STATUS_BAR_DP = 20;

double adBandHeight() {
    const std::optional<Rect> banner = AdMediation::i().getAdBridge().getAdScreenRect(BannerPosition::Bottom);
    return banner ? banner->height : MultipleScreenSizeHelper::dpToPixel(BANNER_DP);
}

}  // namespace

// At 240 dpi 50 dp are 75 pixels, and from 280 dpi on they are 100.
double MultipleScreenSizeHelper::dpToPixel(double dp) {
    const double dpi = Capabilities::i().screenDpi;
    if (dpi < 200) return dp;
    return dp * (dpi < 280 ? 1.5 : 2);
}

void MultipleScreenSizeHelper::initScreenSize(double width, double height, AdLayout portraitLayout,
                                              AdLayout landscapeLayout) {
    debugLine("handleResize");
    mIsPortrait = width < height;
    mAdLayout = mIsPortrait ? portraitLayout : landscapeLayout;

    // Take 640 x 1136 pixels at 320 dpi with no banner yet, no status bar and the band at the
    // bottom. The band is 100, the app area 640 x 1036 and the scale 640 / 320 = 2, so `mAppRect`
    // is 320 x 518.
    const double band = adBandHeight();
    const double statusBar = DeviceInfo::i().isIOS7Later() ? dpToPixel(STATUS_BAR_DP) : 0;
    const bool isBandOnTop = mAdLayout == AdLayout::Top;

    // The scenes stretch by the ratio of one height to the last, so an area of no size would flatten them for good.
    mAppScreenRect = {0, statusBar + (isBandOnTop ? band : 0), std::max(width, 1.0),
                      std::max(height - band - statusBar, 1.0)};
    mAdScreenRect = {0, isBandOnTop ? statusBar : mAppScreenRect.bottom(), width, band};

    const double baseWidth = mIsPortrait ? PORTRAIT_WIDTH : LANDSCAPE_WIDTH;
    mContentScaleFactor = mAppScreenRect.width / baseWidth;
    mAppRect = {0, mAppScreenRect.y / mContentScaleFactor, baseWidth, baseWidth * aspect()};
}

}  // namespace tilvane
