/*
 * Passes the game's requests on to the platform's Game Center bridge, if there is one.
 */
#include "shell/social/GameCenterCalls.h"

#include "base/DebugOutput.h"
#include "platform/device/GameCenter.h"

namespace tilvane {

void gameCenterAuthenticateLocalPlayer() {
    if (GameCenter* bridge = GameCenter::find()) bridge->authenticateLocalPlayer();
}

bool gameCenterIsAvailable() {
    const GameCenter* bridge = GameCenter::find();
    return bridge && bridge->isAuthenticated();
}

// A score that comes before sign-in is dropped, not kept for later. Once the check has passed, the
// bridge is known to exist, so `i()` can be used.
void gameCenterReportScore(const std::string& id, int value) {
    if (!gameCenterIsAvailable()) return;
    GameCenter::i().reportScore(id, value);
    debugLine("report score:" + toText(value));
}

void gameCenterShowLeaderboard(const std::string& id) {
    if (gameCenterIsAvailable()) GameCenter::i().showLeaderboard(id);
}

}  // namespace tilvane
