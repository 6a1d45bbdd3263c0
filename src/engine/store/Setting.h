#pragma once

#include <string_view>

#include "base/Service.h"
#include "engine/store/IntegerStore.h"

namespace tilvane {

// The player's settings, in the store "Setting". The sound player reads the volume from that store by itself, so the
// names of the store, its entry and the keys are fixed, and it holds the volume to its range as this class does.
// A shared service.
class Setting : public IntegerStore, public Service<Setting> {
public:
    static constexpr std::string_view PLAYER_NUM = "playerNum";
    static constexpr std::string_view GAME_SPEED = "gSpeed";  // In percent.
    static constexpr std::string_view CPU_LEVEL = "cpuLV";
    static constexpr std::string_view SOUND_EFFECTS_VOLUME = "seVol";  // In percent.
    static constexpr std::string_view GAME_MODE = "gm";
    static constexpr std::string_view AUTO_DAPAI_AFTER_RICHI = "auDAfRiChi";
    static constexpr std::string_view NAKI_SKIP = "nakiSkip";
    static constexpr std::string_view NAME_TYPE = "nameType";

    static constexpr int OFF = 0;
    static constexpr int ON = 1;

    // The ranges of the settings screen's sliders: the store takes any value, the game the nearest in range.
    static constexpr int GAME_SPEED_MIN = 90;
    static constexpr int GAME_SPEED_MAX = 300;
    static constexpr int SOUND_EFFECTS_VOLUME_MIN = 0;
    static constexpr int SOUND_EFFECTS_VOLUME_MAX = 100;
    // A speed of zero or less has always played at this one, the pace that the table's waits are given in.
    static constexpr int GAME_SPEED_BASE = 100;
    // Nothing plays by the number of players, since a match always seats four.
    static constexpr int PLAYER_NUM_MIN = 2;
    static constexpr int PLAYER_NUM_MAX = 4;

    // One, two or four wind rounds.
    static constexpr int GAME_MODE_TONPU = 0;
    static constexpr int GAME_MODE_HANSOU = 1;
    static constexpr int GAME_MODE_ISSOU = 2;

    Setting();

    // The value that the game goes by for a stored one: the nearest that the settings screen could have written, or
    // the default where none is nearer. The commands give what is stored, so their readers hold it with this.
    static int usableValue(std::string_view key, int stored);

protected:
    int applied(std::string_view key, int stored) const override;
};

}  // namespace tilvane
