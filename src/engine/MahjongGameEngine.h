#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/JsonCmd.h"

namespace tilvane {

class MatchSim;
enum class Step;

// The command interface of the match engine: runs one JsonCmd at a time and carries the match on to the next
// decision that needs a client. Each client owns its engine, which needs a live EngineServices.
class MahjongGameEngine {
public:
    MahjongGameEngine();
    ~MahjongGameEngine();

    // Writes the answer into the command and returns it. A refused command has changed nothing.
    JsonCmd& recvCmd(JsonCmd& command);
    JsonCmd recvCmd(JsonCmd&& command);

    // The developer console's entry: prints the reply there. During a hand a move token alone is a command.
    // Answers whether the line moved the game on, behind the back of whoever shows it.
    bool recvCmdStr(std::string_view command, std::string_view params);

    // For tests and tools that compare against the engine's own state.
    const MatchSim& matchSim() const { return *mMatchSim; }

private:
    void dispatch();
    bool runGameWord();
    void prompt();

    bool cmdInit();
    bool cmdInitGame();
    bool cmdInitKyoku();
    bool cmdAction();
    bool cmdReaction();
    bool cmdEnd();
    bool cmdSave();
    bool cmdLoad();

    void kyokuLoopBegin(int seed);
    void kyokuLoopContinue(Step step);
    void kyokuLoopBeforeAction(bool draws);
    void kyokuLoopBeforeReaction();
    void kyokuLoopEnd();
    void gameLoopEnd();

    bool requireState(EngineState required);
    void sendCmd(std::string_view line);
    void sendLines(std::span<const std::string> lines);
    void sendTagged(std::string_view tag, std::string_view payload);

    EngineState mState = EngineState::WaitInit;
    std::unique_ptr<MatchSim> mMatchSim;
    JsonCmd* mJsonObj = nullptr;  // The command in progress.
};

}  // namespace tilvane
