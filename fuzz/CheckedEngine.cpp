/*
 * Sends commands to an engine and aborts at the first broken rule. Commands go through run, which
 * checks the table after each of them; attempt adds a comparison for refused commands, and play
 * insists on acceptance. Seeded play, finishing a hand and restoring build on these two and choose
 * their moves by the state that the last command left.
 */
#include "CheckedEngine.h"

#include "Target.h"
#include "support/MatchChecks.h"
#include "support/RandomPlayer.h"

namespace tilvane::fuzz {

using namespace MahjongCMD;

bool CheckedEngine::attempt(JsonCmd command) {
    const std::string before = snapshot();
    const bool isAccepted = run(command);
    // The second snapshot is taken only after a refusal. Since run has already stored the reported
    // state, a refusal that reports another state fails here too.
    require(isAccepted || snapshot() == before, "a refused command changes nothing");
    return isAccepted;
}

void CheckedEngine::play(JsonCmd command) {
    require(run(command), "an offered move is accepted");
}

void CheckedEngine::playOn(unsigned seed, int commands) {
    test::RandomPlayer player(seed);
    for (; commands > 0; --commands) play(player.nextCommand(sim(), mState));
}

void CheckedEngine::finishHand() {
    // Each discard follows a draw or a call, and has three answers at most.
    constexpr int MAX_COMMANDS = 4 * HAI_NUM;
    test::RandomPlayer player(1);
    for (int commands = 0; isInHand(); ++commands) {
        require(commands < MAX_COMMANDS, "a hand comes to an end");
        play(player.nextCommand(sim(), mState));
    }
}

void CheckedEngine::restore() {
    play(JsonCmd::create(RECV_SAVE));
    CheckedEngine restored;
    const bool isLoaded = restored.attempt(JsonCmd::create(RECV_LOAD));
    require(isLoaded == (mHasMatch && mState != EngineState::End), "a match loads unless it was ended");
    if (!isLoaded) return;

    require(restored.mState == mState, "a match loads in the state that it was saved in");
    require(test::describe(restored.sim()) == test::describe(sim()), "a match loads as it was saved");
    const auto reopened = restored.sim().openReactions();
    for (const std::string& answer : sim().openReactions()) {
        require(std::ranges::count(reopened, answer) == 1, "an open answer is offered again");
    }
    *this = std::move(restored);
}

bool CheckedEngine::run(JsonCmd& command) {
    mState = mEngine->recvCmd(command).engineState;
    // Set by an accepted start or load and not cleared when the match ends, which is why restore
    // looks at the state as well.
    if (command.result && (command.cmd == RECV_INIT_GAME || command.cmd == RECV_LOAD)) mHasMatch = true;

    const Taku& taku = sim().taku();
    require(test::countAllPoints(taku) == SEAT_NUM * START_SCORE, "no points appear or vanish");
    require(!taku.hasKyoku() || test::holdsEveryTile(taku), "no tile appears or vanishes");
    require(taku.getKanNum() <= Taku::KAN_MAX, "there is no fifth kan");
    require(sim().isReactionOpen() == (mState == EngineState::WaitReaction), "only an open window waits for answers");
    return command.result;
}

std::string CheckedEngine::snapshot() const {
    return format("{0} {1} {2}", engineStateWord(mState), join(sim().openReactions(), " "), test::describe(sim()));
}

}  // namespace tilvane::fuzz
