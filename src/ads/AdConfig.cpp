/*
 * Looks up a network's banner ids by its name, lowered to match the map's keys.
 */
#include "ads/AdConfig.h"

#include "base/Format.h"

namespace tilvane {

std::optional<AdBridge::Ids> AdConfig::getIds(std::string adName) const {
    const auto entry = mAdMap.find(lowerCase(std::move(adName)));
    if (entry == mAdMap.end()) return std::nullopt;
    return entry->second;
}

}  // namespace tilvane
