#pragma once

#include <optional>

#include "host/phone/PhoneModel.h"
#include "host/phone/StandInAdBridge.h"
#include "host/phone/StandInGameCenter.h"
#include "host/phone/StandInShareBridge.h"
#include "host/phone/StandInSheet.h"
#include "host/phone/StandInWebViews.h"
#include "platform/device/NativeExtensions.h"

namespace tilvane {

// All that a phone's native side offers the game, as stand-ins that contact nothing. The program, or a test, makes it
// before the Application and keeps it until that is gone.
class StandInPhone : public NativeExtensions {
public:
    explicit StandInPhone(PhoneModel model);

    std::unique_ptr<ExtensionContext> createContext(std::string_view extensionId) override;

    // Every call that the ad bridge makes. The arguments include keys, so they are not for the debug output.
    StandInAdBridge::CallSignal called;

    StandInWebViews webViews;

private:
    StandInSheet mSheet;
    StandInShareBridge mShareBridge{mSheet};
    std::optional<StandInGameCenter> mGameCenter;
};

}  // namespace tilvane
