#pragma once

#include <vector>

#include "platform/controls/Control.h"
#include "platform/display/Quad.h"

namespace tilvane::controls {

// A rounded surface that casts a soft shadow: a card, a knob, the body of an alert.
// The higher its elevation, in units, the wider the shadow, which lies outside its bounds.
class Plate : public Control {
public:
    Plate(Color color, double cornerRadius, int elevation);

    void setColor(Color color) { mFace->setColor(color); }

protected:
    void layout() override;

private:
    std::vector<std::shared_ptr<Quad>> mShadows;  // innermost first
    std::shared_ptr<Quad> mFace;
};

}  // namespace tilvane::controls
