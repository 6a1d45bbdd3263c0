#pragma once

#include "platform/controls/Header.h"

namespace tilvane::controls {

// A header, and a content control that fills the rest.
// It is one screen of a navigator, which owns and sizes it.
class PanelScreen : public Control {
public:
    PanelScreen() : mHeader(emplaceChild<Header>()) {}

    Header& header() { return *mHeader; }
    void setContent(std::shared_ptr<Control> content);

protected:
    void layout() override;

private:
    std::shared_ptr<Header> mHeader;
    std::shared_ptr<Control> mContent;
};

}  // namespace tilvane::controls
