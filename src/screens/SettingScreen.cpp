/*
 * Builds the settings list and ties each control to its stored value. A control starts from
 * getSetting and reports changes to setSetting, which writes them through the engine at once.
 * These two also convert between a control's count from 0 and the stored number, so the controls
 * need not know of the difference. The listeners are handed to listen and last as long as the
 * rows.
 */
#include "screens/SettingScreen.h"

#include "base/GetText.h"
#include "engine/store/Setting.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/ToggleSwitch.h"
#include "screens/HelpIcon.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

constexpr double CONTROL_SCALE = 0.95;
constexpr double SIDE_TEXT_SIZE = 10;
constexpr int SLIDER_PAGE = 10;

// The stored value that a control's 0 stands for.
int lowestChoice(std::string_view key) {
    // With 2 as the base, three players are stored as 3 and shown by a control as 1.
    return key == Setting::PLAYER_NUM ? 2 : 0;
}

bool waitsForNextMatch(std::string_view key) {
    return key == Setting::PLAYER_NUM || key == Setting::GAME_MODE || key == Setting::NAME_TYPE;
}

}  // namespace

SettingScreen::SettingScreen() : ListScreen(_("設定")) {
    // The base constructor could not do this, since createData is pure virtual there.
    refresh();
}

ListScreen::Groups SettingScreen::createData() {
    const auto speed = createSlider(Setting::GAME_SPEED, Setting::GAME_SPEED_MIN, Setting::GAME_SPEED_MAX);
    // The listener that stores the volume is connected inside createSlider, ahead of the reload
    // below. Keep that order, as the reload is passed no value.
    const auto volume = createSlider(Setting::SOUND_EFFECTS_VOLUME, Setting::SOUND_EFFECTS_VOLUME_MIN,
                                     Setting::SOUND_EFFECTS_VOLUME_MAX);
    // Reloaded at every step, since the back key can take the slider away before it is released.
    listen(volume->changed.connect([](int) { SoundManager::i().loadSoundEffectVolume(); }));
    // Plays one sample at the end of a drag, so the player hears the chosen volume without a sound
    // at every step.
    listen(volume->released.connect([] { SoundManager::i().play(sounds::TILE); }));

    Rows rows;
    addSliderRow(rows, _("ゲーム速度"), _("遅"), speed, _("速"));
    addSliderRow(rows, _("効果音"), _("小"), volume, _("大"));
    addMatchLengthRow(rows);
    addSwitchRow(rows, _("リーチ後の自動打牌"), Setting::AUTO_DAPAI_AFTER_RICHI,
                 _("リーチ後、自動で打牌します。\nロン、ツモ、カン(アンカン、カカン)で止まります"));
    addSwitchRow(rows, _("鳴きスキップ"), Setting::NAKI_SKIP,
                 _("ポン、チー、カンをスキップします。\nロンはスキップしません"));
    addResetRow(rows, _("設定の初期化"), "ResetSetting", [this] { resetSettings(); });
    addContactRows(rows);
    return {{.rows = std::move(rows)}};
}

std::shared_ptr<controls::Slider> SettingScreen::createSlider(std::string_view key, int minimum, int maximum) {
    auto slider =
        std::make_shared<controls::Slider>(controls::Slider::Range{minimum, maximum, SLIDER_PAGE}, getSetting(key));
    slider->setName(std::string(key));
    slider->setScale(CONTROL_SCALE);
    // The lambda keeps a view of the key, not a copy, so the key's characters must outlive the
    // listener. The constants of Setting do.
    listen(slider->changed.connect([this, key](int value) { setSetting(key, value); }));
    return slider;
}

void SettingScreen::addSliderRow(Rows& rows, std::string label, std::string low,
                                 std::shared_ptr<controls::Slider> slider, std::string high) {
    addRow(rows, std::move(label),
           createGroup({createText(std::move(low), SIDE_TEXT_SIZE), std::move(slider),
                        createText(std::move(high), SIDE_TEXT_SIZE)}));
}

void SettingScreen::addMatchLengthRow(Rows& rows) {
    // The picker's index is the stored mode, so the order of these labels is part of the stored
    // format: 0 is the first, 2 the last.
    const auto picker = std::make_shared<controls::PickerList>(std::vector{_("東風戦"), _("半荘戦"), _("一荘戦")},
                                                               getSetting(Setting::GAME_MODE));
    picker->setName(std::string(Setting::GAME_MODE));
    listen(picker->changed.connect([this](int index) { setSetting(Setting::GAME_MODE, index); }));
    addRow(rows, _("対戦形式"), picker);
}

void SettingScreen::addSwitchRow(Rows& rows, std::string label, std::string_view key, std::string help) {
    // Any stored value other than OFF shows as on.
    const auto toggle = std::make_shared<controls::ToggleSwitch>(getSetting(key) != Setting::OFF);
    toggle->setName(std::string(key));
    toggle->setScale(CONTROL_SCALE);
    listen(toggle->changed.connect([this, key](bool on) { setSetting(key, on ? Setting::ON : Setting::OFF); }));

    const auto icon = std::make_shared<HelpIcon>(std::move(help));
    icon->setName(std::string(key));
    addRow(rows, std::move(label), toggle, icon);
}

int SettingScreen::getSetting(std::string_view key) {
    const auto reply = RecvDataGetSetting::get(sendCmd(MahjongCMD::GET_SETTING, {std::string(key)}).recvData);
    // The stored value goes through usableValue before the shift, so that check works in stored
    // terms. Without a reply the control gets 0, its lowest choice.
    return reply ? Setting::usableValue(key, reply->value) - lowestChoice(key) : 0;
}

void SettingScreen::setSetting(std::string_view key, int value) {
    if (waitsForNextMatch(key)) showNotice(_("次回のゲームから有効になります。\n(次局からではありません。)"));
    sendCmd(MahjongCMD::SET_SETTING, {std::string(key), value + lowestChoice(key)});
}

void SettingScreen::resetSettings() {
    sendCmd(MahjongCMD::RESET_SETTING);
    // The reset does not pass through the slider, so its listener cannot reload the volume; it is
    // done here.
    SoundManager::i().loadSoundEffectVolume();
}

}  // namespace tilvane
