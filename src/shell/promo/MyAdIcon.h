#pragma once

#include <memory>
#include <string_view>

#include "ads/MyAd.h"
#include "platform/display/Container.h"

namespace tilvane {

class ButtonCustom;

// Puts the icon of one of the maker's other apps into `parent`, as a button with an "AD" badge. The parent owns that
// button, which works on when this object is gone.
class MyAdIcon {
public:
    // Without a name it takes the next entry of the cross-promotion list.
    MyAdIcon(std::string_view adName, const Rect& bounds, Container& parent);

    // Shows nothing when there is no entry or its picture cannot be read.
    void show();

private:
    const MyAd* mAd;
    Rect mBounds;
    Container& mParent;
    std::shared_ptr<ButtonCustom> mIcon;
};

}  // namespace tilvane
