#pragma once

#include <string>

// The game's calls to Game Center. Each does nothing where there is none, and all but the first nothing until the
// player has signed in.
namespace tilvane {

constexpr const char* LEADERBOARD_KYOKU_WINS = "com.wenlora.mahjong.leaderboard.kyoku_winning_num";

void gameCenterAuthenticateLocalPlayer();
bool gameCenterIsAvailable();
void gameCenterReportScore(const std::string& id, int value);
void gameCenterShowLeaderboard(const std::string& id);

}  // namespace tilvane
