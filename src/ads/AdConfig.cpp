#include "ads/AdConfig.h"

#include <cctype>

namespace tilvane {

std::optional<AdBridge::Ids> AdConfig::getIds(std::string adName) const {
    for (char& letter : adName) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto entry = mAdMap.find(adName);
    if (entry == mAdMap.end()) return std::nullopt;
    return entry->second;
}

}  // namespace tilvane
