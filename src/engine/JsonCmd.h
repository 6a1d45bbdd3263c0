#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/EngineState.h"
#include "engine/MahjongCMD.h"
#include "engine/RecvData.h"

namespace tilvane {

// One request to the engine and, once recvCmd has returned, its answer. The client that made it owns it.
struct JsonCmd {
    using Param = std::variant<std::string, int, bool>;

    static JsonCmd create(std::string_view cmd, std::vector<Param> params = {});
    // The text becomes the only parameter; an empty one gives none.
    static JsonCmd createWithText(std::string_view cmd, std::string_view text);

    // A parameter of any type, converted. A missing one is the empty text or 0, as is a text that is no number.
    std::string textParam(std::size_t index) const;
    int intParam(std::size_t index) const;

    // The reply lines after a marker line, up to the next marker; empty when the reply has no such block.
    std::span<const std::string> block(std::string_view marker) const;

    template <class Record>
    const Record* recvDataAs() const {
        return std::any_cast<Record>(&recvData);
    }

    std::string cmd;
    bool immediate = false;  // Runs even while another command is in progress.
    EngineState engineState = EngineState::None;
    bool result = false;
    std::any recvData;  // A typed reply (RecvData.h) after a get word, LoadData after "load".
    std::vector<Param> params;
    std::vector<std::string> messages;
    std::vector<std::string> prompts;
};

}  // namespace tilvane
