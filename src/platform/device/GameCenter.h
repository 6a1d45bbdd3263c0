#pragma once

#include <string>

#include "base/Service.h"

namespace tilvane {

// The bridge to Game Center: signing in, reporting a score and showing a leaderboard. A host owns one only where it is
// supported, so callers go through `find()`.
class GameCenter : public Service<GameCenter> {
public:
    virtual ~GameCenter() = default;

    virtual void authenticateLocalPlayer() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportScore(const std::string& leaderboard, int value) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
};

}  // namespace tilvane
