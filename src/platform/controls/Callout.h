#pragma once

#include <string>

#include "platform/controls/Popover.h"
#include "platform/display/TextField.h"

namespace tilvane::controls {

// A bubble of text that points at the object it is opened from. Any touch closes it.
// The drawers container owns it while it is open.
class Callout : public Popover {
public:
    explicit Callout(std::string text);

    const std::string& text() const { return mLabel->text(); }

protected:
    void fitBody(double maxWidth, const Rect& origin) override;
    void onPlaced(const Rect& origin) override;

private:
    std::shared_ptr<Quad> mArrow;
    std::shared_ptr<TextField> mLabel;
    Connection mBodyTouch;
};

}  // namespace tilvane::controls
