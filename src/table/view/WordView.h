#pragma once

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tilvane {

// A word that stands on the table for a moment, centred on its origin. A dark plate keeps it readable over tiles and
// other texts, and touches pass through it. Whoever announces the word owns it.
class WordView : public Container {
public:
    WordView(double fontSize, Color color);

    void setText(const std::string& text);

private:
    std::shared_ptr<Quad> mPlate;
    std::shared_ptr<TextField> mText;
};

}  // namespace tilvane
