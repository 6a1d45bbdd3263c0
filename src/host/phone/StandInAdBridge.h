#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/phone/StandInBox.h"
#include "host/phone/StandInSheet.h"
#include "platform/device/ExtensionContext.h"

namespace tilvane {

// Stands for the native side of the ad bridge. Every banner gets an ad on the next tick, and every ad is a labelled
// box. The StandInPhone creates it for the game's bridge, which owns it.
class StandInAdBridge : public ExtensionContext {
public:
    using CallSignal = Signal<std::string_view, const NativeArguments&>;

    StandInAdBridge(StandInSheet& sheet, const CallSignal& called) : mSheet(sheet), mCalled(called) {}

    NativeValue call(std::string_view function, const NativeArguments& arguments) override;

private:
    struct Banner {
        bool isOnTop = false;
        bool hasReceivedAd = false;
        std::optional<StandInBox> box;  // while shown
    };

    struct Placement {
        struct Frame {
            Rect area;  // in design units
            Color color;
            double alpha;
        };

        bool isLoaded = false;
        bool isSuppressed = false;
        std::optional<Frame> frame;  // while shown
        std::optional<StandInBox> box;
    };

    void onBannerCall(std::string_view function, const NativeArguments& arguments);
    void showBanner(const std::string& name, Banner& banner);
    void onNativeAdCall(std::string_view verb, const NativeArguments& arguments);
    void openSheet(const std::string& event, const std::string& title, const std::string& detail);
    void raiseLater(std::string code, std::string level = {});

    StandInSheet& mSheet;
    const CallSignal& mCalled;
    std::map<std::string, Banner> mBanners;
    std::map<std::string, Placement> mPlacements;
    Connections mPendingStatus;
    Connection mSheetClosed;
};

}  // namespace tilvane
