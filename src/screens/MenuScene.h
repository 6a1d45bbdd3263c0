#pragma once

#include "shell/scene/SceneBase.h"

namespace tilvane {

// The title menu: the first scene, and the one the table returns to. Its item table does all its work.
class MenuScene : public SceneBase {
protected:
    std::vector<SceneMCParam> newSceneMCParams() const override;

    // The back key is left to the platform, which leaves the app.
    void onKeyDown(KeyEvent& /*event*/) override {}
};

}  // namespace tilvane
