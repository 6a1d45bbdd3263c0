/*
 * Reads the integer out of a type-erased reply by trying each reply type with the pointer form of
 * any_cast, which yields null instead of throwing.
 */
#include "engine/RecvData.h"

namespace tilvane {

std::optional<int> recvDataValue(const std::any& recvData) {
    if (!recvData.has_value()) return std::nullopt;
    if (const auto* reply = std::any_cast<RecvDataGetSetting>(&recvData)) return reply->value;
    if (const auto* reply = std::any_cast<RecvDataGetScore>(&recvData)) return reply->value;
    if (const auto* reply = std::any_cast<RecvDataGetRule>(&recvData)) return reply->value;
    return 0;
}

}  // namespace tilvane
