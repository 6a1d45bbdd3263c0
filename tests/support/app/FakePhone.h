#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/GameCenter.h"
#include "platform/device/ShareBridge.h"

// A phone's share bridge and Game Center, as fakes that record what they are asked.
namespace tilvane::test {

struct FakeShareBridge : ShareBridge {
    struct Shared : ShareRecord {
        std::optional<Network> composer;  // none for the system's sheet
    };

    void compose(Network network, const ShareRecord& record) override { shared.push_back({record, network}); }
    void showSheet(const ShareRecord& record) override { shared.push_back({record, std::nullopt}); }

    std::vector<Shared> shared;
};

// The player is signed in when the test says so.
struct FakeGameCenter : GameCenter {
    void authenticateLocalPlayer() override { ++signInRequests; }
    bool isAuthenticated() const override { return isSignedIn; }
    void reportScore(const std::string& leaderboard, int value) override { scores.emplace_back(leaderboard, value); }
    void showLeaderboard(const std::string& leaderboard) override { shown.push_back(leaderboard); }

    bool isSignedIn = false;
    int signInRequests = 0;
    std::vector<std::pair<std::string, int>> scores;
    std::vector<std::string> shown;
};

}  // namespace tilvane::test
