#pragma once

#include <string>

#include "platform/controls/Control.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace tilvane::controls {

// The bar at the top of a panel screen, which owns it: a centred title between an optional left and right item.
// Buttons in it take the look Button::ON_HEADER.
class Header : public Control {
public:
    static constexpr double HEIGHT = 50;

    Header();

    const std::string& title() const { return mTitle->text(); }
    void setTitle(std::string title) { mTitle->setText(std::move(title)); }

    void setLeftItem(std::shared_ptr<DisplayObject> item) { replace(mLeftItem, std::move(item)); }
    void setRightItem(std::shared_ptr<DisplayObject> item) { replace(mRightItem, std::move(item)); }

protected:
    void layout() override;

private:
    void replace(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> item);

    std::shared_ptr<Quad> mBar;
    std::shared_ptr<Quad> mTrim;
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<DisplayObject> mLeftItem;
    std::shared_ptr<DisplayObject> mRightItem;
};

}  // namespace tilvane::controls
