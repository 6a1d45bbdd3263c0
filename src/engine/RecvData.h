#pragma once

#include <any>
#include <optional>

// The typed replies of the three get words, carried in JsonCmd::recvData.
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

}  // namespace tilvane
