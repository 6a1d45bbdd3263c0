#include "screens/MenuScene.h"

#include "base/DeploymentSettings.h"
#include "base/GetText.h"

namespace tilvane {

std::vector<SceneMCParam> MenuScene::newSceneMCParams() const {
    using enum SceneAction;
    const DeploymentSettings& deployment = DeploymentSettings::i();
    // clang-format off
    return {
        {.name = "bgMC", .pivotX = 0, .pivotY = 0},
        {.name = "titleMC", .text = _(" Tilvane!"), .fontSize = 56, .fontColor = 0xFFFF00, .x = 160, .y = 130.4},
        {.name = "startButtonMC", .text = _("スタート"), .fontSize = 24, .x = 160, .y = 226,
         .action = ReplaceScene, .nextScene = SceneId::Game},
        {.name = "scoreButtonMC", .text = _("成績"), .fontSize = 24, .fontColor = 0xFF9900, .x = 160, .y = 270.65,
         .action = PushScene, .nextScene = SceneId::Score, .sceneParam = "Score"},
        {.name = "settingButtonMC", .text = _("設 定"), .fontSize = 24, .x = 160, .y = 315.3,
         .action = PushScene, .nextScene = SceneId::Setting, .sceneParam = "Setting"},
        {.name = "helpButtonMC", .text = _("ヘルプ"), .fontSize = 24, .x = 160, .y = 360,
         .action = Help, .helpUrl = deployment.helpUrl()},
        {.name = "privacyButtonMC", .text = "privacy policy", .fontSize = 13, .x = 250, .y = 362,
         .action = Help, .helpUrl = deployment.privacyUrl()},
        {.name = "myAdIconSlotMC", .x = 90, .y = 419.15},
        {.name = "myAdIconSlotMC2", .x = 160, .y = 419.15},
        {.name = "myAdIconSlotMC3", .x = 230, .y = 419.15},
    };
    // clang-format on
}

void MenuScene::init() {
    createMyAdIcon();
}

void MenuScene::createMyAdIcon() {
    for (const char* name : {"myAdIconSlotMC", "myAdIconSlotMC2", "myAdIconSlotMC3"}) {
        const auto slot = item(name);
        if (!slot) continue;
        mMyAdIcons.emplace_back("", slot->bounds(), sceneMC()).show();
        slot->removeFromParent();
    }
}

}  // namespace tilvane
