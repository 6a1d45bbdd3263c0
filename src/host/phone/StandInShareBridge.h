#pragma once

#include "host/phone/StandInSheet.h"
#include "platform/device/ShareBridge.h"

namespace tilvane {

// Stands for the share composers and the share sheet: it shows what would be sent, and sends nothing.
// The StandInPhone owns it.
class StandInShareBridge : public ShareBridge {
public:
    explicit StandInShareBridge(StandInSheet& sheet) : mSheet(sheet) {}

    void compose(Network network, const ShareRecord& record) override;
    void showSheet(const ShareRecord& record) override;

private:
    StandInSheet& mSheet;
};

}  // namespace tilvane
