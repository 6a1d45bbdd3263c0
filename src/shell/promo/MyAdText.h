#pragma once

#include <memory>
#include <string_view>

#include "ads/MyAd.h"
#include "shell/button/SpriteButtonCustom.h"

namespace tilvane {

// A one-line link to one of the maker's other apps. The scene that holds `parent` owns it; destroying it takes the
// line away.
class MyAdText {
public:
    // Without a name it takes the next entry of the cross-promotion list.
    MyAdText(std::string_view adName, double fontSize, Color fontColor, Point position, Container& parent);
    MyAdText(const MyAdText&) = delete;
    MyAdText& operator=(const MyAdText&) = delete;
    ~MyAdText() { dispose(); }

    void show();
    void dispose();

private:
    const MyAd* mAd;
    double mFontSize;
    Color mFontColor;
    Point mPosition;
    Container& mParent;
    std::shared_ptr<SpriteButtonCustom> mLink;
};

}  // namespace tilvane
