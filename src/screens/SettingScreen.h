#pragma once

#include <string_view>

#include "platform/controls/Slider.h"
#include "screens/ListScreen.h"

namespace tilvane {

// The game's settings. Every change goes to the store at once; the screen keeps no values beside its controls.
// The navigator of the settings scene owns it.
class SettingScreen final : public ListScreen {
public:
    SettingScreen();

    // In the terms of a control: the number of players counts from 0. A setting that waits for the next match is
    // stored with a notice that says so.
    int getSetting(std::string_view key);
    void setSetting(std::string_view key, int value);

private:
    Groups createData() override;
    std::shared_ptr<controls::Slider> createSlider(std::string_view key, int minimum, int maximum);
    static void addSliderRow(Rows& rows, std::string label, std::string low, std::shared_ptr<controls::Slider> slider,
                             std::string high);
    void addMatchLengthRow(Rows& rows);
    void addSwitchRow(Rows& rows, std::string label, std::string_view key, std::string help);

    void resetSettings();
};

}  // namespace tilvane
