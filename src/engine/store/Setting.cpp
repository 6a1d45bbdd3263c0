#include "engine/store/Setting.h"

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

}  // namespace

Setting::Setting() : IntegerStore({{"Setting", "mDic", DEFAULTS}}) {}

}  // namespace tilvane
