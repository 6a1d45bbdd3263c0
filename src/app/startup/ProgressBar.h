#pragma once

#include <memory>

#include "platform/display/Container.h"
#include "platform/display/Quad.h"

namespace tilvane {

// The loading screen's bar: a gradient that grows from the left over a rounded ground. The display root owns it until
// the first scene stands.
class ProgressBar : public Container {
public:
    ProgressBar(double width, double height);

    // How much of the bar is filled, 0 to 1.
    double ratio() const { return mBar->scaleX(); }
    void setRatio(double ratio);

private:
    std::shared_ptr<Quad> mBar;
};

}  // namespace tilvane
