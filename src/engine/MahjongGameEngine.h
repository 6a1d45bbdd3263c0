// The command interface of the match engine: runs one JsonCmd at a time and carries the match on to the next
// decision that needs a client. Each client owns its engine, which needs a live EngineServices.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/JsonCmd.h"

namespace tilvane {

class MatchSim;

class MahjongGameEngine {
public:
    MahjongGameEngine();
    ~MahjongGameEngine();

    // Writes the answer into the command and returns it.
    JsonCmd& recvCmd(JsonCmd& command);
    JsonCmd recvCmd(JsonCmd&& command);

    // The developer console's entry: prints the reply there. During a hand a move token alone is a command.
    void recvCmdStr(std::string_view command, std::string_view params);

    // For tests and tools that compare against the engine's own state.
    const MatchSim& matchSim() const { return *mMatchSim; }

private:
    EngineState mState = EngineState::WaitInit;
    std::unique_ptr<MatchSim> mMatchSim;
};

}  // namespace tilvane
