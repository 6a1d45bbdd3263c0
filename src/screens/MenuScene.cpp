/*
 * Lays out the title menu as a table of items and adjusts what the table alone does not settle.
 * The names tie both halves together: init's helpers look items up by the names given in
 * newSceneMCParams, so a rename must be made in both places. The three slot entries only mark
 * places and sizes for the icons that replace them.
 */
#include "screens/MenuScene.h"

#include "base/DeploymentSettings.h"
#include "base/GetText.h"
#include "platform/display/TextField.h"
#include "shell/promo/MyAdIcon.h"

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
    centreTitle();
    createMyAdIcon();
}

// The title opens with a blank, which would push its letters to the right of the entries under it.
void MenuScene::centreTitle() {
    const auto title = item("titleMC");
    const auto& field = dynamic_cast<const TextField&>(*title->children().front());
    // For a text of blanks alone the search gives npos, which min cuts to the text's length, so
    // substr returns an empty string instead of throwing.
    const std::string letters = field.text().substr(std::min(field.text().find_first_not_of(' '), field.text().size()));
    // The letters end at the field's right edge, so their middle lies half their width from it. In
    // a field 200 wide with letters of 180, the pivot is 110, not 100.
    title->setPivot({field.width() - TextField(letters, field.style()).width() / 2, title->pivot().y});
}

void MenuScene::createMyAdIcon() {
    for (const char* name : {"myAdIconSlotMC", "myAdIconSlotMC2", "myAdIconSlotMC3"}) {
        const auto slot = item(name);
        if (!slot) continue;
        // The slot's bounds are read while it is still in place.
        MyAdIcon("", slot->bounds(), sceneMC()).show();
        slot->removeFromParent();
    }
}

}  // namespace tilvane
