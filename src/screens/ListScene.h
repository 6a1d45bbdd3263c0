#pragma once

#include <memory>
#include <string>

#include "platform/controls/Drawers.h"
#include "shell/scene/SceneBase.h"

namespace tilvane {

// Base of the settings and statistics scenes. It has no items: it starts its slide as a blank sheet, so that building
// the rows does not delay the answer to the tap, and adds its drawers container on the way.
class ListScene : public SceneBase {
public:
    static constexpr double BUILD_DELAY_SECONDS = 0.15;

    void recalcLayout() override;

protected:
    explicit ListScene(std::string firstScreen);

    void init() override;
    virtual std::shared_ptr<controls::Drawers> createDrawers(const std::string& firstScreen) const = 0;

private:
    std::string mFirstScreen;
    std::shared_ptr<Quad> mSheet;
    Connection mBuilding;
};

}  // namespace tilvane
