#include "engine/store/Setting.h"

#include <algorithm>

#include "engine/store/PlayerNames.h"

namespace tilvane {
namespace {

constexpr IntegerRecord::Field DEFAULTS[] = {
    {Setting::PLAYER_NUM, 4},
    {Setting::GAME_SPEED, 200},
    {Setting::CPU_LEVEL, 1},
    {Setting::SOUND_EFFECTS_VOLUME, 100},
    {Setting::GAME_MODE, Setting::GAME_MODE_TONPU},
    {Setting::AUTO_DAPAI_AFTER_RICHI, Setting::ON},
    {Setting::NAKI_SKIP, Setting::OFF},
    {Setting::NAME_TYPE, PlayerNames::TYPE_NORMAL},
};

// How the game holds a stored value to what the settings screen can write. A number on a slider goes to the nearer
// end; a choice that names none counts as the default, since no choice is nearer than another; a switch is on
// whenever it is not off, as it has always been read.
enum class Hold { Nearest, Choice, Switch };

struct Usable {
    std::string_view key;
    Hold hold;
    int minimum = 0;
    int maximum = 0;
};

constexpr Usable USABLE[] = {
    {Setting::PLAYER_NUM, Hold::Nearest, Setting::PLAYER_NUM_MIN, Setting::PLAYER_NUM_MAX},
    {Setting::GAME_SPEED, Hold::Nearest, Setting::GAME_SPEED_MIN, Setting::GAME_SPEED_MAX},
    {Setting::SOUND_EFFECTS_VOLUME, Hold::Nearest, Setting::SOUND_EFFECTS_VOLUME_MIN,
     Setting::SOUND_EFFECTS_VOLUME_MAX},
    {Setting::GAME_MODE, Hold::Choice, Setting::GAME_MODE_TONPU, Setting::GAME_MODE_ISSOU},
    {Setting::AUTO_DAPAI_AFTER_RICHI, Hold::Switch},
    {Setting::NAKI_SKIP, Hold::Switch},
    {Setting::NAME_TYPE, Hold::Choice, PlayerNames::TYPE_SENGOKU, PlayerNames::TYPE_CPU},
};

int defaultOf(std::string_view key) {
    return std::ranges::find(DEFAULTS, key, &IntegerRecord::Field::key)->defaultValue;
}

}  // namespace

Setting::Setting() : IntegerStore({{"Setting", "mDic", DEFAULTS}}) {}

int Setting::usableValue(std::string_view key, int stored) {
    if (key == GAME_SPEED && stored <= 0) return GAME_SPEED_BASE;
    const auto usable = std::ranges::find(USABLE, key, &Usable::key);
    if (usable == std::end(USABLE)) return stored;
    switch (usable->hold) {
        case Hold::Nearest: return std::clamp(stored, usable->minimum, usable->maximum);
        case Hold::Choice: return stored >= usable->minimum && stored <= usable->maximum ? stored : defaultOf(key);
        case Hold::Switch: return stored == OFF ? OFF : ON;
    }
    return stored;
}

int Setting::applied(std::string_view key, int stored) const {
    return usableValue(key, stored);
}

}  // namespace tilvane
