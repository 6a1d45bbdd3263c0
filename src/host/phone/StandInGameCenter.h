#pragma once

#include <map>
#include <string>

#include "host/phone/StandInSheet.h"
#include "platform/device/GameCenter.h"

namespace tilvane {

// Stands for Game Center: the player is signed in one tick after being asked, and each leaderboard remembers the best
// score of this run. The StandInPhone owns it.
class StandInGameCenter : public GameCenter {
public:
    explicit StandInGameCenter(StandInSheet& sheet) : mSheet(sheet) {}

    void authenticateLocalPlayer() override;
    bool isAuthenticated() const override { return mIsAuthenticated; }
    void reportScore(const std::string& leaderboard, int value) override;
    void showLeaderboard(const std::string& leaderboard) override;

private:
    StandInSheet& mSheet;
    bool mIsAuthenticated = false;
    std::map<std::string, int> mBestScores;
    Connection mSignIn;
};

}  // namespace tilvane
