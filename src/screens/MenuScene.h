#pragma once

#include <vector>

#include "shell/scene/SceneBase.h"

namespace tilvane {

// The title menu: the first scene, and the one the table returns to. Its item table does all its work but
// the cross-promotion icons.
class MenuScene : public SceneBase {
protected:
    std::vector<SceneMCParam> newSceneMCParams() const override;
    void init() override;

    // The back key is left to the platform, which leaves the app.
    void onKeyDown(KeyEvent& /*event*/) override {}

private:
    void centreTitle();
    void createMyAdIcon();
};

}  // namespace tilvane
