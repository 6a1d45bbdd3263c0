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

private:
    Groups createData() override;
    std::shared_ptr<controls::Slider> createSlider(std::string_view key, int minimum, int maximum);
    static void addSliderRow(Rows& rows, std::string label, std::string low, std::shared_ptr<controls::Slider> slider,
                             std::string high);
    void addMatchLengthRow(Rows& rows);
    void addSwitchRow(Rows& rows, std::string label, std::string_view key, std::string help);

    int getSetting(std::string_view key);
    void setSetting(std::string_view key, int value);
    void resetSettings();
};

}  // namespace tilvane
