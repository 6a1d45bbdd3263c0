#include "CmdRequest.h"

#include <nlohmann/json.hpp>

namespace tilvane::driver {
namespace {

JsonCmd::Param toParam(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    return toInt(value, "params");
}

JsonCmd toCommand(const Json& request) {
    const Json& word = readField(request, "cmd");
    if (!word.is_string()) refuse("cmd");
    JsonCmd command = JsonCmd::create(word.get<std::string>());
    if (request.contains("params")) {
        for (const Json& value : readList(request, "params")) command.params.push_back(toParam(value));
    }
    return command;
}

}  // namespace

Json CmdRequest::answer(const Json& request) {
    mClock.advance(mStopwatch.lap());
    const JsonCmd command = mEngine.recvCmd(toCommand(request));
    Json reply = {
        {"result", command.result},
        {"engineState", engineStateWord(command.engineState)},
        {"messages", command.messages},
        {"prompts", command.prompts},
    };
    const bool isGetWord = command.cmd == MahjongCMD::GET_SETTING || command.cmd == MahjongCMD::GET_SCORE ||
                           command.cmd == MahjongCMD::GET_RULE;
    if (const auto value = recvDataValue(command.recvData); value && isGetWord) reply["value"] = *value;
    // A change that a full disk kept from its file is in effect all the same, so the result cannot tell of it; this
    // names every file that is behind, whichever command left it so, until a later write takes it.
    for (const std::filesystem::path& file : mStores.pendingFiles()) reply["unwritten"].push_back(file.string());
    return reply;
}

std::vector<std::filesystem::path> CmdRequest::writePending() {
    // A later moment than the last request's, whose failures would not be tried again.
    mClock.advance(mStopwatch.lap());
    mStores.flushPending();
    return mStores.pendingFiles();
}

}  // namespace tilvane::driver
