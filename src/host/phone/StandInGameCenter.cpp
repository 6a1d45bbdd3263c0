/*
 * Sign-in completes through the Clock, scores live in a map keyed by leaderboard, and showing a
 * leaderboard writes its entry into the shared sheet.
 */
#include "host/phone/StandInGameCenter.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Format.h"

namespace tilvane {

void StandInGameCenter::authenticateLocalPlayer() {
    mSignIn = Clock::i().after(0, [this] { mIsAuthenticated = true; });
}

void StandInGameCenter::reportScore(const std::string& leaderboard, int value) {
    // try_emplace leaves an existing entry alone, so 50 then 30 keeps 50, and a first score is
    // stored even when negative.
    int& best = mBestScores.try_emplace(leaderboard, value).first->second;
    best = std::max(best, value);
}

void StandInGameCenter::showLeaderboard(const std::string& leaderboard) {
    const auto best = mBestScores.find(leaderboard);
    const std::string score = best == mBestScores.end() ? "No score yet" : format("Best score: {0}", best->second);
    mSheet.open("Game Center", leaderboard + "\n" + score);
}

}  // namespace tilvane
