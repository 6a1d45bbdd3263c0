#pragma once

#include <any>
#include <optional>

// The typed replies of the three get words and of the match start, carried in JsonCmd::recvData.
namespace tilvane {

// The integer of any of the three replies; 0 for another record, none when there is no record.
std::optional<int> recvDataValue(const std::any& recvData);

template <class Reply>
struct RecvDataBase {
    static std::optional<Reply> get(const std::any& recvData) {
        const auto value = recvDataValue(recvData);
        if (!value) return std::nullopt;
        return Reply{{*value}};
    }

    int value = 0;
};

struct RecvDataGetSetting : RecvDataBase<RecvDataGetSetting> {};
struct RecvDataGetScore : RecvDataBase<RecvDataGetScore> {};
struct RecvDataGetRule : RecvDataBase<RecvDataGetRule> {};

// Who opens the match. No command fills it yet.
struct RecvDataStart {
    // The record itself, else one whose player is 0; none when there is no record.
    static std::optional<RecvDataStart> get(const std::any& recvData);

    int startPlayerId = 0;
};

}  // namespace tilvane
