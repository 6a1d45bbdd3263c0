#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Quad.h"

namespace tilvane::controls {

// The root of a tree of controls, owned by a scene. It covers the stage and follows its size, lets no touch through,
// and holds the alerts, drop-downs and callouts of its content, which therefore move and end with the scene.
class Drawers : public Control {
public:
    Drawers();

    void setContent(std::shared_ptr<Control> content);

    // In front of the content and at the same size, until it removes itself.
    void addOverlay(std::shared_ptr<Control> overlay);

protected:
    void layout() override;
    void onStageChanged() override;

private:
    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<Control> mContent;
    Connection mResizing;
};

}  // namespace tilvane::controls
