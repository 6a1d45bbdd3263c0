/*
 * One sheet is lent to Game Center, which only the iPhone model gets, and to each ad bridge made
 * here.
 */
#include "host/phone/StandInPhone.h"

namespace tilvane {

StandInPhone::StandInPhone(PhoneModel model) {
    if (model == PhoneModel::IPhone) mGameCenter.emplace(mSheet);
}

std::unique_ptr<ExtensionContext> StandInPhone::createContext(std::string_view extensionId) {
    if (extensionId != "com.wenlora.bridge.AdBridge") return nullptr;
    return std::make_unique<StandInAdBridge>(mSheet, called);
}

}  // namespace tilvane
