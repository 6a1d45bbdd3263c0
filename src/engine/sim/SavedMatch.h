#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/record/TonpuLog.h"
#include "engine/sim/Player.h"

namespace tilvane {

struct SavedPlayer {
    std::string name;
    int index = 0;
    PlayerType type = PlayerType::Cpu;
    int rate = 0;
    int score = 0;
    int score1000 = 0;
};

// The one saved match, and its place in the store "Save". It holds little: everything else about the hand in progress
// comes from dealing it again and replaying its record.
struct SavedMatch {
    // None when nothing is stored, or something of another shape. Whether it makes sense is for the restore to find.
    static std::optional<SavedMatch> read();
    // False when the store could not be written: its file keeps the match saved before, and this one is what `read`
    // gives and what the store's next write keeps.
    [[nodiscard]] bool write() const;
    // For a match that will not be continued: its file is kept under another name at once, before a save can
    // replace it.
    static void setAside(std::string_view reason);

    std::string stateWord;
    int gameMode = 0;
    int gameSeed = 0;
    int yamaSeed = 0;
    TonpuLines tonpuLog;
    std::array<SavedPlayer, SEAT_NUM> playerInstance;  // In the order the players are made.
};

}  // namespace tilvane
