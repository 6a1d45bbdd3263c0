/*
 * Builds commands and reads their parameters and reply lines. The parameter readers try int and
 * bool first, so that std::get can rely on the text being the one type left.
 */
#include "engine/JsonCmd.h"

#include <algorithm>
#include <charconv>

namespace tilvane {

JsonCmd JsonCmd::create(std::string_view cmd, std::vector<Param> params) {
    JsonCmd command;
    command.cmd = cmd;
    command.params = std::move(params);
    return command;
}

JsonCmd JsonCmd::createWithText(std::string_view cmd, std::string_view text) {
    JsonCmd command = create(cmd);
    if (!text.empty()) command.params.emplace_back(std::string(text));
    return command;
}

std::string JsonCmd::textParam(std::size_t index) const {
    if (index >= params.size()) return {};
    if (const auto* number = std::get_if<int>(&params[index])) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&params[index])) return *flag ? "true" : "false";
    return std::get<std::string>(params[index]);
}

int JsonCmd::intParam(std::size_t index) const {
    if (index >= params.size()) return 0;
    if (const auto* number = std::get_if<int>(&params[index])) return *number;
    if (const auto* flag = std::get_if<bool>(&params[index])) return *flag ? 1 : 0;
    const auto& text = std::get<std::string>(params[index]);
    const char* const end = text.data() + text.size();
    int number = 0;
    // The whole text must be a number: "12" gives 12, but "12a" stops early and gives 0. A number
    // too large for an int leaves the variable at its initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

// The span points into messages, so it must not be used after lines are added there or the command
// is gone.
std::span<const std::string> JsonCmd::block(std::string_view marker) const {
    auto first = std::ranges::find(messages, marker);
    if (first == messages.end()) return {};
    ++first;
    // The block stops before the next line that starts with '#', or runs to the end of the reply.
    return {first, std::find_if(first, messages.end(), [](const std::string& line) { return line.starts_with('#'); })};
}

}  // namespace tilvane
